# Runs PROGRAM (with ARGS) through RUNNER, a list, and passes when the run
# fails as it must: exit code EXIT_CODE, the failure NAMED (a regular
# expression) in what was written, and, with ONCE (a regular expression), the
# program's first line written once, so that it was not started again.
#
#   cmake -DRUNNER=<list> -DPROGRAM=<path> [-DARGS=<list>] -DEXIT_CODE=<n>
#         -DNAMED=<regex> [-DONCE=<regex>] -P expect_failure.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${RUNNER} "${PROGRAM}" ${ARGS}
  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE status)
set(errors "")
if(NOT status STREQUAL EXIT_CODE)
  list(APPEND errors "exit code ${status}, not ${EXIT_CODE}")
endif()
if(NOT "${stdout}${stderr}" MATCHES "${NAMED}")
  list(APPEND errors "nothing written matches \"${NAMED}\"")
endif()
if(DEFINED ONCE)
  string(REGEX MATCHALL "${ONCE}" starts "${stdout}")
  list(LENGTH starts count)
  if(NOT count EQUAL 1)
    list(APPEND errors "\"${ONCE}\" written ${count} times, not once")
  endif()
endif()
string(JOIN " " run "${PROGRAM}" ${ARGS})
if(errors)
  list(JOIN errors "; " errors)
  message(FATAL_ERROR "${run}: ${errors}\nstdout:\n${stdout}\nstderr:\n${stderr}")
endif()
message(STATUS "${run} failed as it must (exit code ${status}):\n${stderr}")
