# Builds of this project beside this build tree, and the names that the
# documents give its files.
#
# The project is built and installed once per configuration that the tests
# read (peri_project): the export, binary-interface, configuration and
# lacking-configuration tests read those builds and prefixes. A test that
# builds the project its own way does so only where that way is what it
# checks (an embedding parent, a package folder chosen at configure time),
# and through peri_build_and_test, as every nested build.

# The settings every project that a test builds takes from this build: among
# them the configuration under test (peri_nested_config, CMakeLists.txt).
set(peri_common_options "-DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}")
# A linting build lints them too. Each linter's command is one argument,
# its list written with $<SEMICOLON>, which add_test's command turns into ;
# (a \; would not outlive the lists these options pass through).
foreach(linter CMAKE_CXX_CLANG_TIDY CMAKE_CXX_CPPCHECK)
  if(${linter})
    list(JOIN ${linter} "$<SEMICOLON>" value)
    list(APPEND peri_common_options "-D${linter}=${value}")
  endif()
endforeach()
set(project_options ${peri_nested_config_options} ${peri_common_options})

# peri_build_and_test(NAME SOURCE_DIR BINARY_DIR
#                     [CONFIG type [CONFIGURATIONS type... REUSE]]
#                     [TARGET target] [OPTIONS ...]
#                     [RUN PROGRAM EXPECTED | TEST_COMMAND ...]):
# the test NAME builds the project afresh in the configuration under test, or
# in build type CONFIG; a multi-configuration generator's tree then holds
# CONFIG alone, or the CONFIGURATIONS. With REUSE, the tree as it is,
# configured again, which keeps the builds of its other configurations. RUN
# then runs PROGRAM as this build runs its own programs (through its
# emulator) and compares its output with the file EXPECTED.
function(peri_build_and_test name source binary)
  cmake_parse_arguments(PARSE_ARGV 3 arg "REUSE" "TARGET;CONFIG"
    "CONFIGURATIONS;OPTIONS;RUN;TEST_COMMAND")
  set(fresh --fresh)
  if(arg_REUSE)
    set(fresh "")
  endif()
  set(config_args ${peri_nested_config})
  set(options ${project_options})
  if(arg_CONFIG AND peri_multi_config)
    if(NOT arg_CONFIGURATIONS)
      set(arg_CONFIGURATIONS ${arg_CONFIG})
    endif()
    list(JOIN arg_CONFIGURATIONS "$<SEMICOLON>" types)
    set(config_args --build-config ${arg_CONFIG})
    set(options "-DCMAKE_CONFIGURATION_TYPES=${types}" ${peri_common_options})
  elseif(arg_CONFIG)
    set(config_args "")
    set(options "-DCMAKE_BUILD_TYPE=${arg_CONFIG}" ${peri_common_options})
  endif()
  set(target_args "")
  if(arg_TARGET)
    set(target_args --build-target "${arg_TARGET}")
  endif()
  set(test_args "")
  if(arg_RUN)
    list(GET arg_RUN 0 program)
    list(GET arg_RUN 1 expected)
    peri_compare_command(command "${program}" EXPECTED "${expected}"
      EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
    set(test_args --test-command ${command})
  elseif(arg_TEST_COMMAND)
    set(test_args --test-command ${arg_TEST_COMMAND})
  endif()
  add_test(NAME ${name}
    COMMAND "${CMAKE_CTEST_COMMAND}" --build-and-test "${source}" "${binary}"
      --build-generator "${CMAKE_GENERATOR}" ${config_args} ${target_args}
      --build-options ${fresh} ${options} ${arg_OPTIONS}
      ${test_args})
endfunction()

# What the builds of peri_project compile with besides this build's
# toolchain: this build's flags, and peri_project_extra_flags (the debug info
# that the binary-interface check reads).
string(STRIP "${CMAKE_CXX_FLAGS} ${peri_project_extra_flags}" peri_project_cxx_flags)

# peri_project(CONFIG): the fixture project.<CONFIG>, this project (the
# library alone, no tests or examples) built in build type CONFIG with this
# build's toolchain and flags, and installed into a prefix of its own, which
# no test writes into. A single-configuration tree builds each type in a
# folder of its own, and its own type is this build, installed; a
# multi-configuration tree builds them all in one folder of that generator,
# one --config after the other, as BUILDING.md builds Debug beside Release.
# Sets, for the caller:
#   project_dir      the build folder
#   project_prefix   the prefix it is installed into
#   project_fixture  the fixture that builds and installs it
#   project_lock     the lock that each test installing from project_dir
#                    takes: each writes the folder's install_manifest.txt
# The tests are added on the first call, by whichever folder needs them.
function(peri_project config)
  set(root "${PROJECT_BINARY_DIR}/tests/project/${config}")
  set(prefix "${root}/prefix")
  string(TOUPPER "${config}" upper)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" own)
  set(shared "")
  if(peri_multi_config)
    set(dir "${PROJECT_BINARY_DIR}/tests/project/build")
    set(lock project.build)
    set(shared CONFIGURATIONS Debug Release RelWithDebInfo MinSizeRel REUSE)
  elseif(upper STREQUAL own)
    set(dir "${PROJECT_BINARY_DIR}")
    set(lock peri_build_install)
  else()
    set(dir "${root}/build")
    set(lock project.${config})
  endif()
  get_property(added GLOBAL PROPERTY peri_project.${config})
  if(NOT added)
    set_property(GLOBAL PROPERTY peri_project.${config} TRUE)
    set(install "${CMAKE_COMMAND}" --install "${dir}" --config ${config} --prefix "${prefix}")
    add_test(NAME project.${config}.clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${prefix}")
    if(dir STREQUAL PROJECT_BINARY_DIR)
      add_test(NAME project.${config} COMMAND ${install})
    else()
      peri_build_and_test(project.${config} "${PROJECT_SOURCE_DIR}" "${dir}" CONFIG ${config} ${shared}
        OPTIONS ${peri_build_toolchain}
          "-DCMAKE_CXX_FLAGS=${peri_project_cxx_flags}"
          "-DCMAKE_SHARED_LINKER_FLAGS=${CMAKE_SHARED_LINKER_FLAGS}"
          -DPERI_CONNECTOR_BUILD_TESTS=OFF -DPERI_CONNECTOR_BUILD_EXAMPLES=OFF
        TEST_COMMAND ${install})
    endif()
    set_tests_properties(project.${config}.clean project.${config} PROPERTIES
      FIXTURES_SETUP project.${config})
    set_tests_properties(project.${config} PROPERTIES
      DEPENDS project.${config}.clean RESOURCE_LOCK ${lock})
  endif()
  set(project_dir "${dir}" PARENT_SCOPE)
  set(project_prefix "${prefix}" PARENT_SCOPE)
  set(project_fixture project.${config} PARENT_SCOPE)
  set(project_lock ${lock} PARENT_SCOPE)
endfunction()

# peri_other_build_type(TYPE OUT): how a test reads build type TYPE from
# peri_project when this build's own check covers this build's type: in a
# multi-configuration tree, CONFIGURATIONS with every configuration but TYPE;
# in a single-configuration tree, nothing, or SKIP if TYPE is its own.
function(peri_other_build_type type out)
  if(peri_multi_config)
    set(configurations Debug Release RelWithDebInfo MinSizeRel)
    list(REMOVE_ITEM configurations ${type})
    set(${out} CONFIGURATIONS ${configurations} PARENT_SCOPE)
  else()
    string(TOUPPER "${type}" upper)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" own)
    if(upper STREQUAL own)
      set(${out} SKIP PARENT_SCOPE)
    else()
      set(${out} "" PARENT_SCOPE)
    endif()
  endif()
endfunction()

# The shared libraries as BUILDING.md names them ("Installed", "Debug beside
# Release"), written here as the document writes them and never read from
# the targets, so that a renamed file fails the tests that look for it:
#   peri_connector  libperi_connector.so.<version>, peri_connector.dll
#   vek_lang        libvek_lang.so.1.0.0, vek_lang.dll
# with their SONAME .so.1; Debug's carry the postfix d (peri_connectord.dll,
# libperi_connectord.so.1, vek_langd.dll). peri_library_dir is their folder
# in an installed tree.
set(peri_documented_version.peri_connector "${PROJECT_VERSION}")
set(peri_documented_version.vek_lang 1.0.0)
if(WIN32)
  set(peri_library_dir bin)
else()
  set(peri_library_dir lib)
endif()
# peri_library_name(OUT LIBRARY CONFIG): LIBRARY's name in CONFIG (a build
# type, or $<CONFIG>), as pkg-config and the version resource name it:
# peri_connector, or Debug's peri_connectord.
function(peri_library_name out library config)
  if(config STREQUAL "$<CONFIG>")
    set(postfix "$<$<CONFIG:Debug>:d>")
  elseif(config STREQUAL "Debug")
    set(postfix d)
  else()
    set(postfix "")
  endif()
  set(${out} "${library}${postfix}" PARENT_SCOPE)
endfunction()
# peri_library_file(OUT LIBRARY CONFIG [SONAME]): LIBRARY's file in CONFIG:
# the DLL, or the library with its full version; with SONAME, the name it is
# loaded by (the DLL, or lib<name>.so.1).
function(peri_library_file out library config)
  peri_library_name(name ${library} "${config}")
  if(WIN32)
    set(file "${name}.dll")
  elseif(ARGV3 STREQUAL "SONAME")
    set(file "lib${name}.so.1")
  else()
    set(file "lib${name}.so.${peri_documented_version.${library}}")
  endif()
  set(${out} "${file}" PARENT_SCOPE)
endfunction()
