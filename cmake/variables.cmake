# Every setting the project reads, with its default; BUILDING.md, "Build
# options", says what each is for. Read first, once project() has run: some
# defaults follow the toolchain (CMAKE_CROSSCOMPILING, WIN32) or another
# setting. A parent project's normal variable, set before it adds this one,
# wins over the default (CMP0077 and CMP0126, NEW under CMake 3.25).
# A setting that one part of the build reads is declared only when that part
# is on. The refusals of combinations that cannot apply stand beside what
# they guard (platform-choice.cmake, configure-checks.cmake,
# tests/CMakeLists.txt).

# ---- what to build
option(PERI_CONNECTOR_BUILD_TESTS "Build the test suite" ${PROJECT_IS_TOP_LEVEL})
option(PERI_CONNECTOR_BUILD_EXAMPLES "Build the provider/consumer demo" ${PROJECT_IS_TOP_LEVEL})
# Only on request (the `bench` and `bench-mingw` presets).
option(PERI_CONNECTOR_BUILD_BENCHMARKS "Build the timing program peri_timing" OFF)
# The `lint` preset's own tests, beside the linters that check every compile.
option(PERI_CONNECTOR_CHECK_SOURCES
  "Test the formatting, the documents' links and that every lint suppression names a check that is on" OFF)

# ---- a host's own platform (platform-choice.cmake): the target of its
# contract library or IPeriRemInfo declaration, which must exist before this
# project is added; the stand-in is then not built.
if(NOT DEFINED PERI_CONNECTOR_CONTRACT_TARGET)
  set(PERI_CONNECTOR_CONTRACT_TARGET "" CACHE STRING
    "Existing contract-library (vek::lang) target to link instead of building the stand-in")
endif()
if(NOT DEFINED PERI_CONNECTOR_REM_INFO_TARGET)
  set(PERI_CONNECTOR_REM_INFO_TARGET "" CACHE STRING
    "Existing target declaring IPeriRemInfo to use instead of the stand-in")
endif()

# ---- BUILD_SHARED_LIBS=OFF (configure-checks.cmake): the connector's
# libraries are shared whatever it says; this says the build knows.
option(PERI_CONNECTOR_ACCEPT_SHARED
  "Build the connector's libraries shared under BUILD_SHARED_LIBS=OFF without a word" OFF)

# ---- install rules and packages (install-rules.cmake and what follows it)
# The package carries the stand-ins; a host with its own installs the
# connector with them, through its own install rules (refused on:
# platform-choice.cmake).
if(PERI_CONNECTOR_CONTRACT_TARGET OR PERI_CONNECTOR_REM_INFO_TARGET)
  set(peri_install_default OFF)
else()
  set(peri_install_default ${PROJECT_IS_TOP_LEVEL})
endif()
option(PERI_CONNECTOR_INSTALL "Install the libraries, headers and packages" ${peri_install_default})
if(PERI_CONNECTOR_INSTALL)
  # For a packager who lays packages out elsewhere (share/cmake/PeriConnector,
  # share/peri_connector). A STRING given the PATH type afterwards: a
  # relative value given on the command line without a type stays relative,
  # where CACHE PATH would make it absolute against the current folder.
  set(PeriConnector_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/PeriConnector"
    CACHE STRING "The CMake package's folder, relative to the install prefix")
  set_property(CACHE PeriConnector_INSTALL_CMAKEDIR PROPERTY TYPE PATH)
  mark_as_advanced(PeriConnector_INSTALL_CMAKEDIR)
  # On Windows, the C++ runtime DLLs the libraries import go into bin/, so
  # that the installed tree runs on its own; a host that ships its own
  # runtime turns this off. Elsewhere the system's C++ runtime is used.
  if(WIN32)
    option(PERI_CONNECTOR_INSTALL_RUNTIME
      "On Windows, install the C++ runtime DLLs the connector and the contract library need" ON)
  elseif(DEFINED PERI_CONNECTOR_INSTALL_RUNTIME)
    message(WARNING "PERI_CONNECTOR_INSTALL_RUNTIME applies to Windows builds only; this "
      "${CMAKE_SYSTEM_NAME} build uses the system's C++ runtime and installs none of it")
  endif()
endif()

# ---- the test suite (tests/CMakeLists.txt)
if(PERI_CONNECTOR_BUILD_TESTS)
  # GoogleTest (tests/CMakeLists.txt) is CMake's FetchContent dependency
  # googletest: FETCHCONTENT_SOURCE_DIR_GOOGLETEST names sources to compile
  # with this build's toolchain, neither found nor fetched. A cross build
  # compiles Debian's (package googletest), where they are: an installed
  # GoogleTest is built for the build machine.
  if(CMAKE_CROSSCOMPILING AND NOT DEFINED FETCHCONTENT_SOURCE_DIR_GOOGLETEST
     AND EXISTS "/usr/src/googletest/CMakeLists.txt")
    set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST "/usr/src/googletest" CACHE PATH
      "GoogleTest sources to compile instead of finding or fetching GoogleTest")
  endif()
  # Runs every test program: a cross build's emulator by default, or a
  # checker such as valgrind.
  set(PERI_TEST_LAUNCHER "${CMAKE_CROSSCOMPILING_EMULATOR}" CACHE STRING
    "Command (a list) that runs each test program")
  # The binary interface against the baseline in tests/abi/, where it means
  # something (tests/CMakeLists.txt refuses it elsewhere).
  option(PERI_CONNECTOR_CHECK_ABI
    "Compare the connector's binary interface with tests/abi/ (GCC, libstdc++, Linux)" OFF)
  # The installed tree and its consumers, and a host with its own platform:
  # they need the install rules, so without them they are off, whatever
  # this option says.
  include(CMakeDependentOption)
  cmake_dependent_option(PERI_CONNECTOR_TEST_INSTALL
    "Test the installed tree and a host's own platform" ON PERI_CONNECTOR_INSTALL OFF)
endif()

# ---- the tests and benchmarks under Wine (tests/wine/)
if(PERI_CONNECTOR_BUILD_TESTS OR PERI_CONNECTOR_BUILD_BENCHMARKS)
  # The emulator runs the Windows programs under Wine, through cmake/wine-run.sh
  # (or a script that hands its arguments on to it): a Windows build run by
  # an emulator on a Unix host, by default. A toolchain file may say so in
  # one line, set(PERI_TEST_UNDER_WINE ON CACHE BOOL "").
  if(CMAKE_CROSSCOMPILING AND WIN32 AND CMAKE_HOST_UNIX AND CMAKE_CROSSCOMPILING_EMULATOR)
    set(peri_under_wine_default ON)
  else()
    set(peri_under_wine_default OFF)
  endif()
  option(PERI_TEST_UNDER_WINE
    "Test programs run under Wine through cmake/wine-run.sh, the emulator" ${peri_under_wine_default})
endif()
