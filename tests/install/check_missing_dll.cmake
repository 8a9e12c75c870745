# Copies the installed TREE, removes one DLL from the copy, and runs PROGRAM
# (relative to the tree) through RUNNER, the Wine runner with its options.
# The runner must fail at once: exit code 53, the missing DLL named, and no
# second start.
#
#   cmake -DTREE=<dir> -DCOPY=<dir> -DREMOVE=<bin/x.dll> -DPROGRAM=<bin/y.exe>
#         -DRUNNER=<list> -P check_missing_dll.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${COPY}")
file(COPY "${TREE}/" DESTINATION "${COPY}")
file(REMOVE "${COPY}/${REMOVE}")
get_filename_component(dll "${REMOVE}" NAME)

execute_process(COMMAND ${RUNNER} "${COPY}/${PROGRAM}"
  OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE status)
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" dll_pattern "${dll}")
set(errors "")
if(NOT status EQUAL 53)
  list(APPEND errors "exit code ${status}, not 53")
endif()
if(NOT stderr MATCHES "wine-run\\.sh: [^\n]* cannot start: ${dll_pattern} is not found \\(needed by ")
  list(APPEND errors "${dll} is not named as missing")
endif()
if(stderr MATCHES "starting it again")
  list(APPEND errors "it was started again")
endif()
if(errors)
  list(JOIN errors "; " errors)
  message(FATAL_ERROR "${PROGRAM} without ${dll}: ${errors}\nstdout:\n${stdout}\nstderr:\n${stderr}")
endif()
message(STATUS "${PROGRAM} without ${dll}: ${stderr}")
