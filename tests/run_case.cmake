# Runs one case of a folder of cases (peri_add_cases, CMakeLists.txt): CMake
# with the arguments after `--` (a configure), then, with BUILD_TARGET, a
# build of that target in BINARY; then holds what they printed and their exit
# status to the case's expected files in EXPECTED (configured from the case's
# <case>-stdout.txt, -stderr.txt and -result.txt) and to CHECK
# (<case>-check.cmake), each where it exists.
#
#   cmake -DEXPECTED=<dir> [-DCHECK=<file>] [-DBUILD_TARGET=<target>
#         -DBINARY=<dir> -DCONFIG=<config>] -P run_case.cmake -- <argument>...
#
# An expected output holds words, a passage a line, which appear in that
# order: each character stands for itself, but a blank matches any run of
# blanks and line breaks (CMake and compilers wrap messages), and "..." any
# text, as the documents elide. An empty file means no output at all. The
# exit status is 0 unless -result.txt says otherwise. A -check.cmake reads
# actual_stdout, actual_stderr and actual_result and sets CASE_FAILED to say
# what is wrong.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/regex_quote.cmake")

# The arguments after `--`, each kept whole (a ; of its own stays in it).
set(arguments "")
set(after OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after)
    string(REPLACE ";" "\\;" argument "${CMAKE_ARGV${i}}")
    list(APPEND arguments "${argument}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after ON)
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" ${arguments}
  RESULT_VARIABLE actual_result OUTPUT_VARIABLE actual_stdout ERROR_VARIABLE actual_stderr)
if(actual_result EQUAL 0 AND BUILD_TARGET)
  set(config "")
  if(NOT CONFIG STREQUAL "")
    set(config --config "${CONFIG}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" --target "${BUILD_TARGET}" ${config}
    RESULT_VARIABLE actual_result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  string(APPEND actual_stdout "${stdout}")
  string(APPEND actual_stderr "${stderr}")
endif()

set(failed "")
set(expected_result 0)
if(EXISTS "${EXPECTED}/result.txt")
  file(STRINGS "${EXPECTED}/result.txt" expected_result LIMIT_COUNT 1)
endif()
if(NOT actual_result STREQUAL expected_result)
  string(APPEND failed "exit status ${actual_result}, expected ${expected_result}\n")
endif()
foreach(stream stdout stderr)
  if(NOT EXISTS "${EXPECTED}/${stream}.txt")
    continue()
  endif()
  file(READ "${EXPECTED}/${stream}.txt" passages)
  string(REPLACE ";" "\\;" passages "${passages}")
  string(REPLACE "\n" ";" passages "${passages}")
  list(REMOVE_ITEM passages "")
  if(passages STREQUAL "")
    if(NOT actual_${stream} STREQUAL "")
      string(APPEND failed "${stream} is not empty\n")
    endif()
    continue()
  endif()
  set(pattern "")
  foreach(passage IN LISTS passages)
    peri_regex_quote(words "${passage}")
    string(REPLACE "\\.\\.\\." ".*" words "${words}")
    string(REGEX REPLACE "[ ]+" "[ \t\r\n]+" words "${words}")
    if(NOT pattern STREQUAL "")
      string(APPEND pattern ".*")
    endif()
    string(APPEND pattern "${words}")
  endforeach()
  if(NOT actual_${stream} MATCHES "${pattern}")
    list(JOIN passages "\n  " passages)
    string(APPEND failed "${stream} lacks, in this order:\n  ${passages}\n")
  endif()
endforeach()
if(CHECK)
  set(CASE_FAILED "")
  include("${CHECK}")
  if(NOT CASE_FAILED STREQUAL "")
    string(APPEND failed "${CASE_FAILED}\n")
  endif()
endif()

if(NOT failed STREQUAL "")
  list(JOIN arguments " " command)
  message(FATAL_ERROR "cmake ${command}\n${failed}"
    "---- stdout\n${actual_stdout}---- stderr\n${actual_stderr}----")
endif()
