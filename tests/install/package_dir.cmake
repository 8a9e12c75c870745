# The CMake package installed into another folder than lib/cmake/PeriConnector
# (PeriConnector_INSTALL_CMAKEDIR), as a packager lays it out: this project
# built on its own, without tests or examples, and installed into a prefix of
# its own; a consumer built against that prefix installs beside it and runs.
# It cannot be one of peri_project's builds: the folder is fixed when the
# build is generated (the option is read at configure time), so each case
# configures and builds the project with it.
#
#   share/cmake/PeriConnector  found through CMAKE_PREFIX_PATH: find_package
#                              searches <prefix>/share/cmake/<name>*/
#   share/peri_connector       a package manager's folder named after the
#                              project, which find_package does not search
#                              (the folders it searches begin with the
#                              package's name, peri_connector does not):
#                              found through PeriConnector_DIR
set(package_dir.share_cmake share/cmake/PeriConnector)
set(package_dir.share_peri_connector share/peri_connector)
foreach(case share_cmake share_peri_connector)
  set(name install.package_dir.${case})
  set(tree "${work}/package_dir/${case}/prefix")
  set(package_dir "${package_dir.${case}}")
  add_test(NAME ${name}.clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${work}/package_dir/${case}")
  peri_build_and_test(${name} "${PROJECT_SOURCE_DIR}" "${work}/package_dir/${case}/build"
    TARGET install
    OPTIONS ${build_toolchain} "-DCMAKE_INSTALL_PREFIX=${tree}"
      -DPERI_CONNECTOR_BUILD_TESTS=OFF -DPERI_CONNECTOR_BUILD_EXAMPLES=OFF
      "-DPeriConnector_INSTALL_CMAKEDIR=${package_dir}")
  set_tests_properties(${name}.clean ${name} PROPERTIES FIXTURES_SETUP peri_package_dir_${case})
  set_tests_properties(${name} PROPERTIES DEPENDS ${name}.clean)

  if(case STREQUAL "share_cmake")
    peri_consumer_options(found "${tree}")
  else()
    peri_consumer_options(found "${tree}" DIR "${package_dir}")
  endif()
  set(consumer "${work}/package_dir/${case}/consumer")
  peri_build_and_test(${name}.find_package "${examples}" "${consumer}"
    TARGET install OPTIONS ${found})
  set_tests_properties(${name}.find_package PROPERTIES
    FIXTURES_REQUIRED peri_package_dir_${case} FIXTURES_SETUP peri_package_dir_${case}_consumer)
  peri_run_and_compare(${name}.run "${tree}/bin/module_consumer${exe}"
    "${examples}/expected_output.txt")
  # Found in that folder, not in lib/cmake/PeriConnector, where an install
  # rule that ignored the setting would have put it (the consumer's install
  # prefix, the tree, is searched too).
  add_test(NAME ${name}.found_in COMMAND "${CMAKE_COMMAND}" -E cat "${consumer}/CMakeCache.txt")
  peri_regex_quote(found_in "${tree}/${package_dir}")
  set_tests_properties(${name}.found_in PROPERTIES
    FIXTURES_REQUIRED peri_package_dir_${case}_consumer
    PASS_REGULAR_EXPRESSION "\nPeriConnector_DIR:[A-Z]+=${found_in}\n")
  set_tests_properties(${name}.run PROPERTIES FIXTURES_REQUIRED peri_package_dir_${case}_consumer)
endforeach()

# A project built for another platform, told the tree's true place: a case
# of find_only/ (refusals.cmake).
