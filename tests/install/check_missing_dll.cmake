# Copies the installed TREE, removes one DLL from the copy, and runs PROGRAM
# (relative to the tree) through RUNNER, the Wine runner with its options.
# The run must fail at once: exit code 53 (the low byte of
# STATUS_DLL_NOT_FOUND), the missing DLL named by Wine's loader.
#
#   cmake -DTREE=<dir> -DCOPY=<dir> -DREMOVE=<bin/x.dll> -DPROGRAM=<bin/y.exe>
#         -DRUNNER=<list> -P check_missing_dll.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../regex_quote.cmake")
file(REMOVE_RECURSE "${COPY}")
file(COPY "${TREE}/" DESTINATION "${COPY}")
file(REMOVE "${COPY}/${REMOVE}")
get_filename_component(dll "${REMOVE}" NAME)
peri_regex_quote(dll_pattern "${dll}")

set(PROGRAM "${COPY}/${PROGRAM}")
set(EXIT_CODE 53)
set(NAMED "err:module:import_dll Library ${dll_pattern} \\(which is needed by [^\n]*\\) not found")
include("${CMAKE_CURRENT_LIST_DIR}/../wine/expect_failure.cmake")
