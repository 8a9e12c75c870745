# Built with the file, its settings given on the command line alone, none
# in the environment: they reach CMake's own checks (try_compile reads the
# file again), and this project configures without a word of warning.
set(CASE_IF CMAKE_CROSSCOMPILING AND MSVC AND DEFINED PERI_MSVC_SDK_DIR)
set(CASE_OPTIONS ${peri_build_toolchain}
  -DPERI_CONNECTOR_BUILD_TESTS=OFF -DPERI_CONNECTOR_BUILD_EXAMPLES=OFF)
