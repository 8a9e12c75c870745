# Nothing told: not a line of the package's.
if(actual_stdout MATCHES "-- PeriConnector in ")
  set(CASE_FAILED "stdout tells a line of PeriConnector's")
endif()
