# The `run-demo` target: the demo's walk-through, then the program started
# again to break the calling order, which ends as every program's contract
# failure ends by default (the report on stderr, then std::abort).
#
#   cmake -DPROGRAM=<demo_consumer> [-DEMULATOR=<list>] -P run_demo.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the demo failed (${status})")
endif()
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" --ask-empty-slot RESULT_VARIABLE status)
# std::abort: SIGABRT on POSIX ("Subprocess aborted"), exit code 3 on Windows.
if(status MATCHES "aborted" OR status EQUAL 3)
  message("  the process was aborted, as expected")
else()
  message(FATAL_ERROR "the demo asked the empty slot and was not aborted (${status})")
endif()
