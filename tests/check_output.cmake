# Runs a test program (through EMULATOR, a list, when one is set) and
# requires exit code 0 and exactly the EXPECTED_STDERR text on stderr. Notes
# of the Wine runner (lines beginning "wine-run.sh: ") are not the program's
# and are left out; so are carriage returns.
#
#   cmake -DPROGRAM=<path> [-DARGS=<list>] -DEXPECTED_STDERR=<text> [-DEMULATOR=<list>]
#         -P check_output.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REPLACE "\r" "" errors "${errors}")
string(REGEX REPLACE "wine-run\\.sh: [^\n]*\n" "" errors "${errors}")
if(NOT status EQUAL 0 OR NOT errors STREQUAL EXPECTED_STDERR)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} ended with ${status} and stderr:\n${errors}\n"
    "expected 0 and stderr:\n${EXPECTED_STDERR}\nstdout:\n${output}")
endif()
message(STATUS "${PROGRAM} ${ARGS}: exit code and stderr as expected")
