# Wine asked for where no Windows build runs under an emulator.
list(APPEND CASE_OPTIONS -DPERI_CONNECTOR_BUILD_TESTS=ON -DPERI_TEST_UNDER_WINE=ON)
