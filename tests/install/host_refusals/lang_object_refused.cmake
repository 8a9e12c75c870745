# A host's contract library that is an object library (OBJECT_LIBRARY): refused when
# configuring, in the words of a static one.
list(APPEND CASE_OPTIONS -DHOST_LANG=object)
