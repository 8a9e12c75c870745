# Runs PROGRAM (with ARGS) through RUNNER, a list, and passes when the run
# fails as it must: exit code EXIT_CODE, the failure NAMED (a regular
# expression) in what was written, and, with ALONE, standard output that
# holds the program's one line ALONE and nothing else: not started again, and
# no debugger's report of the crash in its place.
#
#   cmake -DRUNNER=<list> -DPROGRAM=<path> [-DARGS=<list>] -DEXIT_CODE=<n>
#         -DNAMED=<regex> [-DALONE=<line>] -P expect_failure.cmake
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
if(DEFINED ALONE)
  # A Windows program's text-mode output ends its lines with CR LF.
  string(REPLACE "\r" "" written "${stdout}")
  if(NOT written STREQUAL "${ALONE}\n")
    list(APPEND errors "standard output is not \"${ALONE}\" alone, once")
  endif()
endif()
string(JOIN " " run "${PROGRAM}" ${ARGS})
if(errors)
  list(JOIN errors "; " errors)
  message(FATAL_ERROR "${run}: ${errors}\nstdout:\n${stdout}\nstderr:\n${stderr}")
endif()
message(STATUS "${run} failed as it must (exit code ${status}):\n${stderr}")
