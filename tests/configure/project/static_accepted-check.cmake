# Not a word of it, not even a status line.
if(actual_stdout MATCHES "BUILD_SHARED_LIBS")
  set(CASE_FAILED "stdout names BUILD_SHARED_LIBS")
endif()
