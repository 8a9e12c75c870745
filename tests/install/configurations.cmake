# Debug and Release installed into one prefix, as a multi-configuration
# build tree (Visual Studio's, Ninja Multi-Config) installs them, one
# `cmake --install --config` after the other: a consumer of each
# configuration builds against the prefix, loads the connector and the
# contract library of its own configuration, and none of the other's, and
# runs. A RelWithDebInfo consumer, a configuration the prefix lacks, is
# given Release's, not Debug's.

if(peri_multi_config)
  set(multi_generator "${CMAKE_GENERATOR}")
elseif(CMAKE_GENERATOR MATCHES "^Ninja")
  set(multi_generator "Ninja Multi-Config")
else()
  message(STATUS "No multi-configuration generator beside ${CMAKE_GENERATOR}: "
    "the Debug and Release tests are left out")
  return()
endif()
if(NOT CMAKE_OBJDUMP AND NOT PERI_PE_OBJDUMP)
  message(STATUS "No objdump: the Debug and Release tests are left out")
  return()
endif()

set(configurations "${work}/configurations")
set(both "${configurations}/prefix")
set(both_build "${configurations}/build")
add_test(NAME configurations.clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${configurations}")
# The library alone, built and installed Debug first, Release after it.
set(previous configurations.clean)
foreach(config Debug Release)
  if(config STREQUAL "Debug")
    set(fresh --fresh)
  else()
    set(fresh "")
  endif()
  add_test(NAME configurations.install.${config}
    COMMAND "${CMAKE_CTEST_COMMAND}" --build-and-test "${PROJECT_SOURCE_DIR}" "${both_build}"
      --build-generator "${multi_generator}" --build-config ${config}
      --build-options ${fresh} ${build_toolchain} "-DCMAKE_CONFIGURATION_TYPES=Debug$<SEMICOLON>Release"
        "-DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}"
        -DPERI_CONNECTOR_BUILD_TESTS=OFF -DPERI_CONNECTOR_BUILD_EXAMPLES=OFF
      --test-command "${CMAKE_COMMAND}" --install "${both_build}" --config ${config}
        --prefix "${both}")
  set_tests_properties(configurations.install.${config} PROPERTIES DEPENDS ${previous})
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
  add_test(NAME configurations.${config}.find_package
    COMMAND "${CMAKE_CTEST_COMMAND}" --build-and-test "${examples}" "${configurations}/${config}/build"
      --build-generator "${CMAKE_GENERATOR}" --build-target install --build-config ${config}
      --build-options --fresh ${project_options} ${in_copy} -DCMAKE_BUILD_TYPE=${config}
        -DCMAKE_CONFIGURATION_TYPES=${config})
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
