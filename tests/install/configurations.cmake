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

# The names the connector and the contract library are loaded by, as
# BUILDING.md writes them (Debug's peri_connectord.dll, libperi_connectord.so.1).
set(loaded_pattern "(peri_connector|vek_lang)")
foreach(config Debug Release)
  set(loaded_${config} "")
  foreach(library peri_connector vek_lang)
    peri_library_file(file ${library} ${config} SONAME)
    list(APPEND loaded_${config} "${file}")
  endforeach()
endforeach()
if(MSVC)
  set(loaded_objdump "${PERI_PE_OBJDUMP}")
else()
  set(loaded_objdump "${CMAKE_OBJDUMP}")
endif()

# Each consumer installs into a copy of the prefix of its own, as the
# service's modules are installed beside the connector (one module_consumer
# per prefix).
foreach(case Debug|Debug Release|Release RelWithDebInfo|Release)
  string(REGEX MATCH "^([^|]+)\\|(.+)$" _ "${case}")
  set(config "${CMAKE_MATCH_1}")
  set(loads "${CMAKE_MATCH_2}")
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
  add_test(NAME configurations.${config}.loads
    COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${copy}/bin/module_consumer${exe}" "-DTREE=${copy}"
      "-DOBJDUMP=${loaded_objdump}" "-DPATTERN=${loaded_pattern}" "-DEXPECTED=${loaded_${loads}}"
      -P "${CMAKE_CURRENT_SOURCE_DIR}/check_loaded.cmake")
  peri_run_and_compare(configurations.${config}.run "${copy}/bin/module_consumer${exe}"
    "${examples}/expected_output.txt")
  set_tests_properties(configurations.${config}.loads configurations.${config}.run PROPERTIES
    FIXTURES_REQUIRED peri_configurations_${config}_consumer)
endforeach()
