# Starts the wineserver that a whole test run shares, in the prefix
# WINEPREFIX names (made here on the first run, brought up to date after):
# once the servers of earlier Wine runs have ended, a persistent server, then
# Wine's own processes (services.exe and the others wineboot starts), which
# live as long as it. Their output goes to wine.log in the prefix: ctest
# would wait for the end of any pipe of a test's that they held open.
#
#   cmake -DWINESERVER=<path> -DRUNNER=<list> -P start_server.cmake
cmake_minimum_required(VERSION 3.25)
set(prefix "$ENV{WINEPREFIX}")
if(prefix STREQUAL "")
  message(FATAL_ERROR "WINEPREFIX is not set")
endif()
file(MAKE_DIRECTORY "${prefix}")
set(log "${prefix}/wine.log")
# A server that an interrupted run left (its cleanup never ran) is ended
# first, or the wait below would never return; with none running, -k fails.
execute_process(COMMAND "${WINESERVER}" -k RESULT_VARIABLE ignored ERROR_QUIET)
execute_process(COMMAND "${WINESERVER}" -w COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${WINESERVER}" -p ERROR_FILE "${log}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${RUNNER} wineboot --init
  OUTPUT_FILE "${log}" ERROR_FILE "${log}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(READ "${log}" said)
  message(FATAL_ERROR "wineboot failed (${status}):\n${said}")
endif()
