# An optional component is not refused, even by a REQUIRED find: the package
# is found with its targets, the component not.
list(APPEND CASE_OPTIONS "-DPERI_FIND_ARGUMENTS=OPTIONAL_COMPONENTS\;static"
  "-DPERI_FIND_REPORT=PeriConnector_FOUND\;PeriConnector_static_FOUND"
  -DPERI_FIND_TARGETS=PeriConnector::peri_connector)
