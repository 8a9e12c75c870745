# Under Wine (PERI_TEST_UNDER_WINE, cmake/variables.cmake), a whole test run
# shares one Wine prefix, this build tree's own, and one wineserver, kept
# running from the first test to the last: no program meets a prefix being
# made or a server starting or ending. The setup fixture starts a persistent
# server and makes the prefix (start_server.cmake); the cleanup stops them.
# Every test that runs a Windows program requires PERI_WINE_FIXTURE, empty on
# other builds. Included by the top CMakeLists.txt, for the tests and the
# benchmarks alike.
set(PERI_WINE_FIXTURE "")
if(NOT PERI_TEST_UNDER_WINE)
  if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
    message(STATUS "PERI_TEST_UNDER_WINE is off, so the tests take the emulator for another "
      "than Wine: the shared Wine prefix and server, the Wine runner's tests and "
      "install.missing_dll.* are left out")
  endif()
  return()
endif()
if(NOT (WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR))
  message(FATAL_ERROR "PERI_TEST_UNDER_WINE is on, but this is no Windows build that an "
    "emulator runs (CMAKE_CROSSCOMPILING_EMULATOR): turn it off, or build with a Windows "
    "toolchain file whose emulator is cmake/wine-run.sh")
endif()
find_program(PERI_WINESERVER NAMES wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(PERI_WINESERVER NAMES wineserver REQUIRED)

# ctest reads this before it lists or runs any test (GoogleTest's discovery
# runs the programs too), and every test inherits it: the build tree's prefix,
# unless the caller gives one.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/wine_prefix.cmake" CONTENT [[
if(NOT DEFINED ENV{WINEPREFIX})
  set(ENV{WINEPREFIX} "@PROJECT_BINARY_DIR@/wine")
endif()
]] @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${PROJECT_BINARY_DIR}/wine_prefix.cmake")

add_test(NAME wine.server
  COMMAND "${CMAKE_COMMAND}" "-DWINESERVER=${PERI_WINESERVER}"
    "-DRUNNER=${CMAKE_CROSSCOMPILING_EMULATOR}" -P "${CMAKE_CURRENT_LIST_DIR}/start_server.cmake")
add_test(NAME wine.server_stop COMMAND "${PERI_WINESERVER}" -k)
set_tests_properties(wine.server PROPERTIES FIXTURES_SETUP peri_wine TIMEOUT 120)
set_tests_properties(wine.server_stop PROPERTIES FIXTURES_CLEANUP peri_wine)
set(PERI_WINE_FIXTURE peri_wine)
