# Runs PROGRAM (with ARGS) through RUNNER, the Wine runner, with the stand-in
# setarch in STAND_IN first on the PATH, and the runner's own WINEDEBUG. The
# program must run: exit code EXIT_CODE, and OUTPUT, one line, alone on
# standard output. Without REFUSE, Wine must start through `setarch -R` (no
# address randomisation) with err+virtual in WINEDEBUG, which names the
# start failures that -R cures; with REFUSE the stand-in fails every call,
# as where a container forbids the personality change, and Wine must start
# without it.
#
#   cmake -DRUNNER=<list> -DPROGRAM=<path> [-DARGS=<list>] -DEXIT_CODE=<n> -DOUTPUT=<line>
#         -DSTAND_IN=<dir> -DSETARCH=<real setarch> -DLOG=<file> [-DREFUSE=ON]
#         -P check_setarch.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE "${LOG}")
set(ENV{PATH} "${STAND_IN}:$ENV{PATH}")
set(ENV{PERI_SETARCH} "${SETARCH}")
set(ENV{PERI_SETARCH_LOG} "${LOG}")
if(REFUSE)
  set(ENV{PERI_SETARCH_REFUSE} 1)
else()
  unset(ENV{PERI_SETARCH_REFUSE})
endif()
unset(ENV{WINEDEBUG})
execute_process(COMMAND ${RUNNER} "${PROGRAM}" ${ARGS}
  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE status)

set(errors "")
if(NOT status STREQUAL EXIT_CODE)
  list(APPEND errors "exit code ${status}, not ${EXIT_CODE}")
endif()
# A Windows program's text-mode output ends its lines with CR LF.
string(REPLACE "\r" "" written "${stdout}")
if(NOT written STREQUAL "${OUTPUT}\n")
  list(APPEND errors "standard output is not \"${OUTPUT}\" alone")
endif()

# Each call: "WINEDEBUG=<value> setarch <arguments>". The one that starts
# Wine names the program.
set(calls "")
if(EXISTS "${LOG}")
  file(STRINGS "${LOG}" calls)
endif()
string(JOIN " " program_args "${PROGRAM}" ${ARGS})
set(start "")
foreach(call IN LISTS calls)
  string(FIND "${call}" " ${program_args}" at REVERSE)
  string(LENGTH "${call}" length)
  string(LENGTH " ${program_args}" tail)
  math(EXPR end "${at} + ${tail}")
  if(at GREATER -1 AND end EQUAL length)
    set(start "${call}")
  endif()
endforeach()
if(NOT calls)
  list(APPEND errors "the runner never called setarch")
elseif(REFUSE AND start)
  list(APPEND errors "Wine was started through the setarch that fails: ${start}")
elseif(NOT REFUSE AND NOT start)
  list(APPEND errors "Wine was not started through setarch")
elseif(NOT REFUSE)
  string(REGEX MATCH "^WINEDEBUG=([^ ]*) setarch (.*)$" start "${start}")
  set(winedebug "${CMAKE_MATCH_1}")
  if(NOT CMAKE_MATCH_2 MATCHES "^-R ")
    list(APPEND errors "setarch was not given -R first")
  endif()
  if(NOT winedebug MATCHES "(^|,)err\\+virtual(,|$)")
    list(APPEND errors "WINEDEBUG \"${winedebug}\" holds no err+virtual")
  endif()
endif()

list(JOIN calls "\n  " calls)
if(errors)
  list(JOIN errors "; " errors)
  message(FATAL_ERROR "${program_args}: ${errors}\nsetarch calls:\n  ${calls}\n"
    "stdout:\n${stdout}\nstderr:\n${stderr}")
endif()
message(STATUS "${program_args} ran (exit code ${status}); setarch calls:\n  ${calls}")
