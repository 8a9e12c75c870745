# The connector in another code base's build: a host with its own platform,
# FetchContent, and a parent project that adds this checkout.

# ---- a host code base with its own contract library and IPeriRemInfo, and
# one with its own IPeriRemInfo only; one with its own contract library only
# builds the examples and runs the demo, the others refuse the examples
foreach(owns both rem_info)
  if(owns STREQUAL "both")
    set(name host_platform)
  else()
    set(name host_platform.${owns})
  endif()
  peri_build_and_test(${name} "${PROJECT_SOURCE_DIR}/tests/host_platform" "${work}/host_${owns}"
    OPTIONS ${build_toolchain} -DHOST_OWNS=${owns}
    TEST_COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${work}/host_${owns}/bin/${peri_config_dir}host_program${exe}"
      "-DEXPECTED=${PROJECT_SOURCE_DIR}/tests/host_platform/expected_output.txt"
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      -P "${PROJECT_SOURCE_DIR}/tests/run_and_compare.cmake")
  peri_build_and_test(${name}.examples_refused "${PROJECT_SOURCE_DIR}/tests/host_platform"
    "${work}/host_${owns}_examples"
    OPTIONS ${build_toolchain} -DHOST_OWNS=${owns} -DPERI_CONNECTOR_BUILD_EXAMPLES=ON)
  set_tests_properties(${name}.examples_refused PROPERTIES PASS_REGULAR_EXPRESSION
    "PERI_CONNECTOR_BUILD_EXAMPLES builds a provider of the stand-in[ \n]+IPeriRemInfo")
endforeach()
peri_build_and_test(host_platform.lang "${PROJECT_SOURCE_DIR}/tests/host_platform" "${work}/host_lang"
  OPTIONS ${build_toolchain} -DHOST_OWNS=lang -DPERI_CONNECTOR_BUILD_EXAMPLES=ON
  TEST_COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${work}/host_lang/bin/${peri_config_dir}demo_consumer${exe}"
    "-DEXPECTED=${examples}/expected_output.txt" "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
    -P "${PROJECT_SOURCE_DIR}/tests/run_and_compare.cmake")
# The host's sources compile in these builds: the lint preset runs them to
# lint those too.
set_tests_properties(host_platform host_platform.rem_info host_platform.lang
  PROPERTIES LABELS host_platform)

# ---- the connector taken with FetchContent, pinned by commit, in a git
# checkout
find_package(Git QUIET)
if(Git_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
  peri_build_and_test(fetch_content "${CMAKE_CURRENT_SOURCE_DIR}/fetch_content" "${work}/fetch_content"
    OPTIONS ${build_toolchain} "-DPERI_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TEST_COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${work}/fetch_content/bin/${peri_config_dir}fetched_consumer${exe}"
      "-DEXPECTED=${examples}/pkg_config_minimal_expected_output.txt"
      "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
      -P "${PROJECT_SOURCE_DIR}/tests/run_and_compare.cmake")
endif()

# ---- the connector embedded in a parent project (add_subdirectory of this
# checkout), installed by the parent's own rules and run from there: under
# Wine through the toolchain's emulator, whose MinGW runtime the parent does
# not ship
set(embedded "${CMAKE_CURRENT_SOURCE_DIR}/embedded")
add_test(NAME embedded.clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${work}/embedded_prefix")
peri_build_and_test(embedded.install "${embedded}" "${work}/embedded"
  TARGET install
  OPTIONS ${build_toolchain} "-DPERI_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "-DCMAKE_INSTALL_PREFIX=${work}/embedded_prefix")
set_tests_properties(embedded.clean embedded.install PROPERTIES FIXTURES_SETUP peri_embedded)
set_tests_properties(embedded.install PROPERTIES DEPENDS embedded.clean)
add_test(NAME embedded.run
  COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${work}/embedded_prefix/bin/parent_app${exe}"
    "-DEXPECTED=${examples}/pkg_config_minimal_expected_output.txt"
    "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
    -P "${PROJECT_SOURCE_DIR}/tests/run_and_compare.cmake")
set_tests_properties(embedded.run PROPERTIES FIXTURES_REQUIRED peri_embedded)

