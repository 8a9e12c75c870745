# Under Wine (a Windows build whose tests an emulator runs on a Unix host),
# a whole test run shares one Wine prefix, this build tree's own, and one
# wineserver, kept running from the first test to the last: no program meets
# a prefix being made or a server starting or ending. The setup fixture
# starts a persistent server and makes the prefix (wine-server.cmake); the
# cleanup stops them. Every test that runs a Windows program requires
# PERI_WINE_FIXTURE, empty on other builds.
set(PERI_WINE_FIXTURE "")
if(NOT (CMAKE_CROSSCOMPILING AND WIN32 AND CMAKE_HOST_UNIX AND CMAKE_CROSSCOMPILING_EMULATOR))
  return()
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
    "-DRUNNER=${CMAKE_CROSSCOMPILING_EMULATOR}" -P "${CMAKE_CURRENT_LIST_DIR}/wine-server.cmake")
add_test(NAME wine.server_stop COMMAND "${PERI_WINESERVER}" -k)
set_tests_properties(wine.server PROPERTIES FIXTURES_SETUP peri_wine TIMEOUT 120)
set_tests_properties(wine.server_stop PROPERTIES FIXTURES_CLEANUP peri_wine)
set(PERI_WINE_FIXTURE peri_wine)
