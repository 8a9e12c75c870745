# A host's contract library that is an executable (EXECUTABLE): refused when
# configuring, in the words of a static one.
list(APPEND CASE_OPTIONS -DHOST_LANG=executable)
