# A host's contract library that is a static library: refused when
# configuring, in the words BUILDING.md quotes.
list(APPEND CASE_OPTIONS -DHOST_LANG=static)
