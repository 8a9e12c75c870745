# Runs an installed program (through EMULATOR, a list, when cross-built) with
# no library search path of the build machine, and compares what it prints
# with the EXPECTED file. Reports name the line of a check, which is left out
# of the comparison.
#
#   cmake -DPROGRAM=<path> -DEXPECTED=<file> [-DEMULATOR=<list>] -P run_and_compare.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var PROGRAM EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

unset(ENV{LD_LIBRARY_PATH})
execute_process(COMMAND ${EMULATOR} "${PROGRAM}"
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${status}):\n${actual}${errors}")
endif()

file(READ "${EXPECTED}" expected)
foreach(text actual expected)
  string(REPLACE "\r" "" ${text} "${${text}}")
  string(REGEX REPLACE "(peri_connector\\.cpp):[0-9]+:" "\\1:LINE:" ${text} "${${text}}")
endforeach()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} printed:\n${actual}\nexpected (${EXPECTED}):\n${expected}")
endif()
message(STATUS "${PROGRAM}: output as expected")
