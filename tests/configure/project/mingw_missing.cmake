# The MinGW-w64 toolchain file on a machine without its compiler: the
# package and the command that install it named, not a bare name missing
# from the PATH.
set(CASE_IF CMAKE_HOST_UNIX)
set(CASE_OPTIONS "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake"
  "-DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}" -DPERI_CONNECTOR_BUILD_TESTS=OFF)
set(CASE_ENVIRONMENT "PATH=set:${CMAKE_CURRENT_BINARY_DIR}/no-such-folder")
