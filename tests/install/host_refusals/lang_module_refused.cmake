# A host's contract library that is a module library (MODULE_LIBRARY): refused when
# configuring, in the words of a static one.
list(APPEND CASE_OPTIONS -DHOST_LANG=module)
