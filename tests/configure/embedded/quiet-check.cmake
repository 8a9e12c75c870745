# Between the parent's lines, the connector's one status line at most.
if(NOT actual_stdout MATCHES "-- parent: adding PeriConnector\n(-- [^\n]*\n)?-- parent: PeriConnector added\n")
  set(CASE_FAILED "stdout lacks the parent's two lines with one status line at most between them")
endif()
