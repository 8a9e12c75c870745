# ---- mistakes a user can make, each answered at configure time in words

# The package asked for a component, which it does not have.
set(find_only "${CMAKE_CURRENT_SOURCE_DIR}/find_only")
peri_expect_configure(install.find_package.component Error "${find_only}"
  "PeriConnector has no components (asked for \"static\")"
  ${in_prefix} "-DPERI_FIND_ARGUMENTS=COMPONENTS\;static")
# Asked for several, it names every one.
peri_expect_configure(install.find_package.components Error "${find_only}"
  "PeriConnector has no components (asked for \"peri_connector\" and \"Foo\")"
  ${in_prefix} "-DPERI_FIND_ARGUMENTS=COMPONENTS\;peri_connector\;Foo")
set_tests_properties(install.find_package.components PROPERTIES FIXTURES_REQUIRED peri_installed)
# An optional component is not refused, even by a REQUIRED find: the package
# is found with its targets, the component not.
add_test(NAME install.find_package.optional_component
  COMMAND "${CMAKE_COMMAND}" --fresh -S "${find_only}" -B "${work}/find_only_optional"
    -G "${CMAKE_GENERATOR}" ${in_prefix} "-DPERI_FIND_ARGUMENTS=OPTIONAL_COMPONENTS;static"
    "-DPERI_FIND_REPORT=PeriConnector_FOUND;PeriConnector_static_FOUND"
    -DPERI_FIND_TARGETS=PeriConnector::peri_connector)
set_tests_properties(install.find_package.optional_component PROPERTIES
  FIXTURES_REQUIRED peri_installed
  PASS_REGULAR_EXPRESSION "find_only: PeriConnector_FOUND is true\n-- find_only: PeriConnector_static_FOUND is false\n-- find_only: PeriConnector::peri_connector is there\n"
  FAIL_REGULAR_EXPRESSION "CMake (Error|Warning) at")
# Required and optional together: the required one alone is refused and named.
peri_expect_configure(install.find_package.required_and_optional Error "${find_only}"
  "PeriConnector has no components (asked for \"static\"): find it"
  ${in_prefix} "-DPERI_FIND_ARGUMENTS=COMPONENTS\;static\;OPTIONAL_COMPONENTS\;shared")
set_tests_properties(install.find_package.required_and_optional PROPERTIES
  FIXTURES_REQUIRED peri_installed)
# The package found by a project built for another platform (other_platform:
# how a project builds for it).
set(built_for "${CMAKE_SYSTEM_NAME}")
if(CMAKE_CROSSCOMPILING)
  string(APPEND built_for " with ${peri_toolchain}")
  set(other_platform "")
  set(other_system "${CMAKE_HOST_SYSTEM_NAME}")
else()
  set(other_platform "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake")
  set(other_system Windows)
endif()
peri_expect_configure(install.find_package.other_platform Error "${find_only}"
  "is built for ${built_for}, but this project builds for ${other_system}"
  ${other_platform} "-DCMAKE_PREFIX_PATH=${prefix}")
# The package judges a project's C++ toolchain once it compiles: the tree's
# own is taken with C++ enabled and with no language at all (LANGUAGES NONE,
# where MSVC and MINGW are unset); an MSVC tree is turned away in words from
# a MinGW-w64 project.
foreach(languages NONE CXX)
  add_test(NAME install.find_package.languages_${languages}
    COMMAND "${CMAKE_COMMAND}" --fresh -S "${find_only}" -B "${work}/find_only_${languages}"
      -G "${CMAKE_GENERATOR}" ${in_prefix} ${peri_nested_config_options} -DPERI_FIND_LANGUAGES=${languages})
  set_tests_properties(install.find_package.languages_${languages} PROPERTIES
    FIXTURES_REQUIRED peri_installed)
endforeach()
if(MSVC)
  find_program(PERI_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix)
  if(PERI_MINGW_CXX)
    peri_expect_configure(install.find_package.other_toolchain Error "${find_only}"
      "is built for Windows with msvc: its DLLs export MSVC's C++ names"
      "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake"
      "-DCMAKE_PREFIX_PATH=${prefix}" -DPERI_FIND_LANGUAGES=CXX)
    set_tests_properties(install.find_package.other_toolchain PROPERTIES
      FIXTURES_REQUIRED peri_installed)
  endif()
endif()
set_tests_properties(install.find_package.component install.find_package.other_platform
  PROPERTIES FIXTURES_REQUIRED peri_installed)

# This project configured with settings that cannot apply (on the build
# machine only: the words are the same everywhere).
if(NOT CMAKE_CROSSCOMPILING)
  set(configure_options ${build_toolchain}
    -DPERI_CONNECTOR_BUILD_TESTS=OFF -DPERI_CONNECTOR_BUILD_EXAMPLES=OFF)
  peri_expect_configure(configure.static Error "${PROJECT_SOURCE_DIR}"
    "BUILD_SHARED_LIBS is OFF, but peri_connector and vek_lang are always shared libraries"
    ${configure_options} -DBUILD_SHARED_LIBS=OFF)
  # A build that says it knows configures, shared, without a word of it.
  add_test(NAME configure.static_accepted
    COMMAND "${CMAKE_COMMAND}" --fresh -S "${PROJECT_SOURCE_DIR}" -B "${work}/configure.static_accepted"
      -G "${CMAKE_GENERATOR}" ${configure_options} -DBUILD_SHARED_LIBS=OFF
      -DPERI_CONNECTOR_ACCEPT_SHARED=ON)
  set_tests_properties(configure.static_accepted PROPERTIES
    PASS_REGULAR_EXPRESSION "-- Generating done"
    FAIL_REGULAR_EXPRESSION "CMake (Warning|Error)|BUILD_SHARED_LIBS")
  # A misspelt build type: CMAKE_BUILD_TYPE for a single-configuration
  # generator (a multi-configuration one ignores it), an entry of
  # CMAKE_CONFIGURATION_TYPES for a multi-configuration one.
  if(peri_multi_config)
    peri_expect_configure(configure.configuration_types Error "${PROJECT_SOURCE_DIR}"
      "CMAKE_CONFIGURATION_TYPES holds \"Relase\", which is none of Debug, Release, RelWithDebInfo and MinSizeRel"
      ${configure_options} "-DCMAKE_CONFIGURATION_TYPES=Debug\;Relase")
  else()
    peri_expect_configure(configure.build_type Error "${PROJECT_SOURCE_DIR}"
      "CMAKE_BUILD_TYPE is \"Relase\", which is none of Debug, Release, RelWithDebInfo and MinSizeRel"
      ${configure_options} -DCMAKE_BUILD_TYPE=Relase)
  endif()
  peri_expect_configure(configure.install_runtime Warning "${PROJECT_SOURCE_DIR}"
    "PERI_CONNECTOR_INSTALL_RUNTIME applies to Windows builds only"
    ${configure_options} -DPERI_CONNECTOR_INSTALL_RUNTIME=OFF)
  # The installed-tree tests asked for without the install rules: left out,
  # the rest of the suite kept.
  set(no_install "${work}/configure.test_install")
  add_test(NAME configure.test_install
    COMMAND "${CMAKE_COMMAND}" --fresh -S "${PROJECT_SOURCE_DIR}" -B "${no_install}"
      -G "${CMAKE_GENERATOR}" ${build_toolchain} -DPERI_CONNECTOR_BUILD_EXAMPLES=OFF
      -DPERI_CONNECTOR_INSTALL=OFF -DPERI_CONNECTOR_TEST_INSTALL=ON ${peri_nested_config_options})
  # A multi-configuration tree lists its tests for a configuration, the one under test.
  set(list_config "")
  if(peri_multi_config)
    set(list_config -C $<CONFIG>)
  endif()
  add_test(NAME configure.test_install.tests
    COMMAND "${CMAKE_CTEST_COMMAND}" --test-dir "${no_install}" -N ${list_config})
  set_tests_properties(configure.test_install PROPERTIES FIXTURES_SETUP peri_no_install)
  set_tests_properties(configure.test_install.tests PROPERTIES
    FIXTURES_REQUIRED peri_no_install
    PASS_REGULAR_EXPRESSION "Test +#[0-9]+: connector_exports\n"
    FAIL_REGULAR_EXPRESSION "Test +#[0-9]+: (install|package|host_platform)[.\n]")

  # Embedded in a parent: the connector added twice is named so, a static
  # parent is warned unless it has said that it knows (a parent's own
  # vek_lang: host_contract.cmake).
  set(parent_options ${build_toolchain} "-DPERI_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  peri_expect_configure(configure.embedded.twice Error "${embedded}"
    "PeriConnector is added to this build twice" ${parent_options} -DPARENT_ADDS_TWICE=ON)
  peri_expect_configure(configure.embedded.static Warning "${embedded}"
    "set PERI_CONNECTOR_ACCEPT_SHARED to ON"
    ${parent_options} -DBUILD_SHARED_LIBS=OFF)
  # Each configures, and the connector says one status line at most, and
  # nothing else.
  set(quiet.default "")
  set(quiet.static_accepted -DBUILD_SHARED_LIBS=OFF -DPERI_CONNECTOR_ACCEPT_SHARED=ON)
  set(quiet.own_vek_lang_taken -DPARENT_OWN_VEK_LANG=ON -DPERI_CONNECTOR_CONTRACT_TARGET=vek_lang)
  foreach(case default static_accepted own_vek_lang_taken)
    set(name configure.embedded.quiet.${case})
    add_test(NAME ${name}
      COMMAND "${CMAKE_COMMAND}" --fresh -S "${embedded}" -B "${work}/${name}"
        -G "${CMAKE_GENERATOR}" ${parent_options} ${quiet.${case}})
    set_tests_properties(${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "-- parent: adding PeriConnector\n(-- [^\n]*\n)?-- parent: PeriConnector added\n"
      FAIL_REGULAR_EXPRESSION "CMake (Warning|Error|Deprecation)")
  endforeach()
endif()


# ---- the static MSVC runtime, set by a parent project after its project(),
# refused at configure time in words; the DLL runtime named explicitly
# configures without a word
if(MSVC)
  set(msvc_parent_options ${build_toolchain} "-DPERI_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  set(static_runtime.variable
    "peri_connector's MSVC_RUNTIME_LIBRARY is \"MultiThreaded\" (from CMAKE_MSVC_RUNTIME_LIBRARY)"
    -DPARENT_MSVC_RUNTIME_LIBRARY=MultiThreaded)
  set(static_runtime.flags "CMAKE_CXX_FLAGS holds /MT"
    -DPARENT_CXX_FLAGS=/MT)
  set(static_runtime.compile_options "peri_connector's compile options hold -MTd"
    -DPARENT_COMPILE_OPTIONS=-MTd)
  foreach(case variable flags compile_options)
    list(POP_FRONT static_runtime.${case} message)
    peri_expect_configure(configure.embedded.static_runtime.${case} Error "${embedded}"
      "${message}, the static MSVC runtime: each module would get a C++ runtime and heap of its own"
      ${msvc_parent_options} ${static_runtime.${case}})
  endforeach()
  set(name configure.embedded.dll_runtime)
  add_test(NAME ${name}
    COMMAND "${CMAKE_COMMAND}" --fresh -S "${embedded}" -B "${work}/${name}"
      -G "${CMAKE_GENERATOR}" ${msvc_parent_options} -DPARENT_MSVC_RUNTIME_LIBRARY=MultiThreadedDLL)
  set_tests_properties(${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "-- Generating done"
    FAIL_REGULAR_EXPRESSION "CMake (Warning|Error|Deprecation)")
endif()
