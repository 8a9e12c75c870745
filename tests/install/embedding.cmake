# The connector in another code base's build: a host with its own platform,
# FetchContent, and a parent project that adds this checkout.

# ---- a host code base with its own contract library and IPeriRemInfo, and
# one with its own IPeriRemInfo only; one with its own contract library only
# builds the examples and runs the demo, the others refuse the examples
# (host_platform*.examples_refused, cases of host_refusals/: host_contract.cmake)
foreach(owns both rem_info)
  if(owns STREQUAL "both")
    set(name host_platform)
  else()
    set(name host_platform.${owns})
  endif()
  peri_build_and_test(${name} "${PROJECT_SOURCE_DIR}/tests/host_platform" "${work}/host_${owns}"
    OPTIONS ${build_toolchain} -DHOST_OWNS=${owns}
    RUN "${work}/host_${owns}/bin/${peri_config_dir}host_program${exe}"
      "${PROJECT_SOURCE_DIR}/tests/host_platform/expected_output.txt")
endforeach()
peri_build_and_test(host_platform.lang "${PROJECT_SOURCE_DIR}/tests/host_platform" "${work}/host_lang"
  OPTIONS ${build_toolchain} -DHOST_OWNS=lang -DPERI_CONNECTOR_BUILD_EXAMPLES=ON
  RUN "${work}/host_lang/bin/${peri_config_dir}demo_consumer${exe}" "${examples}/expected_output.txt")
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
    RUN "${work}/fetch_content/bin/${peri_config_dir}fetched_consumer${exe}"
      "${examples}/pkg_config_minimal_expected_output.txt")
endif()

# ---- the connector embedded in a parent project (add_subdirectory of this
# checkout), installed by the parent's own rules and run from there: under
# Wine through the toolchain's emulator, whose MinGW runtime the parent does
# not ship
add_test(NAME embedded.clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${work}/embedded_prefix")
peri_build_and_test(embedded.install "${embedded}" "${work}/embedded"
  TARGET install
  OPTIONS ${build_toolchain} "-DPERI_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "-DCMAKE_INSTALL_PREFIX=${work}/embedded_prefix")
set_tests_properties(embedded.clean embedded.install PROPERTIES FIXTURES_SETUP peri_embedded)
set_tests_properties(embedded.install PROPERTIES DEPENDS embedded.clean)
peri_run_and_compare(embedded.run "${work}/embedded_prefix/bin/parent_app${exe}"
  "${examples}/pkg_config_minimal_expected_output.txt" BUILD_EMULATOR)
set_tests_properties(embedded.run PROPERTIES FIXTURES_REQUIRED peri_embedded)

