# Runs a program (through EMULATOR, a list, when one is set) with no library
# search path of the build machine, requires exit code 0, and compares what
# it prints: stdout with the EXPECTED file, or stderr with the EXPECTED_STDERR
# text. Carriage returns and the line numbers in reports are left out of the
# comparison.
#
#   cmake -DPROGRAM=<path> [-DARGS=<list>] [-DEMULATOR=<list>]
#         -DEXPECTED=<file> | -DEXPECTED_STDERR=<text> -P run_and_compare.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED PROGRAM OR NOT (DEFINED EXPECTED OR DEFINED EXPECTED_STDERR))
  message(FATAL_ERROR "PROGRAM and EXPECTED or EXPECTED_STDERR must be set")
endif()

unset(ENV{LD_LIBRARY_PATH})
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS}
  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} failed (${status}):\n${stdout}${stderr}")
endif()

if(DEFINED EXPECTED)
  set(stream stdout)
  set(actual "${stdout}")
  file(READ "${EXPECTED}" expected)
else()
  set(stream stderr)
  set(actual "${stderr}")
  set(expected "${EXPECTED_STDERR}")
endif()
foreach(text actual expected)
  string(REPLACE "\r" "" ${text} "${${text}}")
  string(REGEX REPLACE "(peri_connector\\.cpp):[0-9]+:" "\\1:LINE:" ${text} "${${text}}")
endforeach()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} wrote to ${stream}:\n${actual}\nexpected:\n${expected}")
endif()
message(STATUS "${PROGRAM} ${ARGS}: ${stream} as expected")
