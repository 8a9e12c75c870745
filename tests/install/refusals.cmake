# ---- mistakes a consumer of the installed package can make, each answered
# at configure time in words
peri_tree(install _ installed)

# The package asked for a component, which it does not have.
peri_expect_configure(install.find_package.component Error "${find_only}"
  "PeriConnector has no components (asked for \"static\")"
  ${in_prefix} "-DPERI_FIND_ARGUMENTS=COMPONENTS\;static")
# Asked for several, it names every one.
peri_expect_configure(install.find_package.components Error "${find_only}"
  "PeriConnector has no components (asked for \"peri_connector\" and \"Foo\")"
  ${in_prefix} "-DPERI_FIND_ARGUMENTS=COMPONENTS\;peri_connector\;Foo")
set_tests_properties(install.find_package.components PROPERTIES FIXTURES_REQUIRED ${installed})
# An optional component is not refused, even by a REQUIRED find: the package
# is found with its targets, the component not.
add_test(NAME install.find_package.optional_component
  COMMAND "${CMAKE_COMMAND}" --fresh -S "${find_only}" -B "${work}/find_only_optional"
    -G "${CMAKE_GENERATOR}" ${in_prefix} "-DPERI_FIND_ARGUMENTS=OPTIONAL_COMPONENTS;static"
    "-DPERI_FIND_REPORT=PeriConnector_FOUND;PeriConnector_static_FOUND"
    -DPERI_FIND_TARGETS=PeriConnector::peri_connector)
set_tests_properties(install.find_package.optional_component PROPERTIES
  FIXTURES_REQUIRED ${installed}
  PASS_REGULAR_EXPRESSION "find_only: PeriConnector_FOUND is true\n-- find_only: PeriConnector_static_FOUND is false\n-- find_only: PeriConnector::peri_connector is there\n"
  FAIL_REGULAR_EXPRESSION "CMake (Error|Warning) at")
# Required and optional together: the required one alone is refused and named.
peri_expect_configure(install.find_package.required_and_optional Error "${find_only}"
  "PeriConnector has no components (asked for \"static\"): find it"
  ${in_prefix} "-DPERI_FIND_ARGUMENTS=COMPONENTS\;static\;OPTIONAL_COMPONENTS\;shared")
set_tests_properties(install.find_package.required_and_optional PROPERTIES
  FIXTURES_REQUIRED ${installed})
# The package found by a project built for another platform (other_platform:
# how a project builds for it).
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
    FIXTURES_REQUIRED ${installed})
endforeach()
if(MSVC)
  find_program(PERI_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix)
  if(PERI_MINGW_CXX)
    peri_expect_configure(install.find_package.other_toolchain Error "${find_only}"
      "is built for Windows with msvc: its DLLs export MSVC's C++ names"
      "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake"
      "-DCMAKE_PREFIX_PATH=${prefix}" -DPERI_FIND_LANGUAGES=CXX)
    set_tests_properties(install.find_package.other_toolchain PROPERTIES
      FIXTURES_REQUIRED ${installed})
  endif()
endif()
set_tests_properties(install.find_package.component install.find_package.other_platform
  PROPERTIES FIXTURES_REQUIRED ${installed})
