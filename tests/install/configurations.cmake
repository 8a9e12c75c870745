# Debug and Release installed into one prefix, one `cmake --install
# --config` after the other, from this project's builds of the two
# (peri_project), as BUILDING.md installs them: from one multi-configuration
# tree in a multi-configuration build, from two single-configuration trees in
# a single-configuration one: a consumer of each
# configuration builds against the prefix, loads the connector and the
# contract library of its own configuration, and none of the other's, and
# runs. A RelWithDebInfo consumer, a configuration the prefix lacks, is
# given Release's, not Debug's.

if(NOT CMAKE_OBJDUMP AND NOT PERI_PE_OBJDUMP)
  message(STATUS "No objdump: the Debug and Release tests are left out")
  return()
endif()

set(configurations "${work}/configurations")
set(both "${configurations}/prefix")
add_test(NAME configurations.clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${configurations}")
# Debug first, Release after it.
set(previous configurations.clean)
foreach(config Debug Release)
  peri_project(${config})
  add_test(NAME configurations.install.${config}
    COMMAND "${CMAKE_COMMAND}" --install "${project_dir}" --config ${config} --prefix "${both}")
  set_tests_properties(configurations.install.${config} PROPERTIES DEPENDS ${previous}
    FIXTURES_REQUIRED ${project_fixture} RESOURCE_LOCK ${project_lock})
  set(previous configurations.install.${config})
endforeach()
set_tests_properties(configurations.clean configurations.install.Debug configurations.install.Release
  PROPERTIES FIXTURES_SETUP peri_configurations)

# Each consumer installs into a copy of the prefix of its own, as the
# service's modules are installed beside the connector (one module_consumer
# per prefix).
foreach(config Debug Release RelWithDebInfo)
  set(copy "${configurations}/${config}/prefix")
  add_test(NAME configurations.${config}.copy
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${both}" "${copy}")
  set_tests_properties(configurations.${config}.copy PROPERTIES
    FIXTURES_REQUIRED peri_configurations FIXTURES_SETUP peri_configurations_${config})
  peri_consumer_options(in_copy "${copy}")
  peri_build_and_test(configurations.${config}.find_package "${examples}"
    "${configurations}/${config}/build" CONFIG ${config} TARGET install OPTIONS ${in_copy})
  set_tests_properties(configurations.${config}.find_package PROPERTIES
    FIXTURES_REQUIRED peri_configurations_${config} FIXTURES_SETUP peri_configurations_${config}_consumer)
  # The rows imports of file_reads.txt.
  peri_read_files(loads_command imports "${copy}" CONFIG ${config})
  add_test(NAME configurations.${config}.loads COMMAND ${loads_command})
  peri_run_and_compare(configurations.${config}.run "${copy}/bin/module_consumer${exe}"
    "${examples}/expected_output.txt")
  set_tests_properties(configurations.${config}.loads configurations.${config}.run PROPERTIES
    FIXTURES_REQUIRED peri_configurations_${config}_consumer)
endforeach()
