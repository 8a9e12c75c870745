# A host with its own contract library and IPeriRemInfo refuses the
# examples, whose provider implements the stand-in's.
list(APPEND CASE_OPTIONS -DHOST_OWNS=both -DPERI_CONNECTOR_BUILD_EXAMPLES=ON)
