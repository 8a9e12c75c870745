# The installed tree, stripped as BUILDING.md installs it: its components,
# consumers built against it with find_package and with pkg-config, no
# installed file that names a build path or a document the tree lacks, and
# the tree moved elsewhere.

peri_tree(install _ installed)
peri_tree(install_consumer _ consumer_installed)
peri_tree(moved _ moved_fixture)

# ---- the tree, stripped as BUILDING.md installs it
add_test(NAME install.clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${prefix}" "${work}/moved")
add_test(NAME install.tree
  COMMAND "${CMAKE_COMMAND}" --install "${PROJECT_BINARY_DIR}" --config $<CONFIG>
    --prefix "${prefix}" --strip)
set_tests_properties(install.clean install.tree PROPERTIES FIXTURES_SETUP ${installed})
set_tests_properties(install.tree PROPERTIES DEPENDS install.clean)

# The connector's name in this build's configuration, as BUILDING.md writes
# it (Debug's peri_connectord), never read from the target.
peri_library_name(connector_name peri_connector "$<CONFIG>")
add_test(NAME install.components
  COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${PROJECT_BINARY_DIR}" "-DWORK=${work}/components"
    -DCONFIG=$<CONFIG> "-DCONNECTOR=${connector_name}"
    "-DRUNTIME_DLLS=${runtime_dlls}" "-DNO_RUNTIME=${no_runtime}"
    "-DIMPORTED=${imported_runtime}" "-DOBJDUMP=${PERI_PE_OBJDUMP}"
    "-DSYMBOLS=${symbol_files_pattern}"
    "-DPACKAGE_DIR=${peri_package_dir}"
    -P "${CMAKE_CURRENT_SOURCE_DIR}/check_components.cmake")
set_tests_properties(install.tree install.components PROPERTIES RESOURCE_LOCK ${build_install_lock})

# ---- find_package: the module built, installed beside the connector, run
peri_build_and_test(install.find_package "${examples}" "${work}/find_package"
  TARGET install OPTIONS ${in_prefix})
set_tests_properties(install.find_package PROPERTIES
  FIXTURES_REQUIRED ${installed} FIXTURES_SETUP ${consumer_installed})
peri_tree_writer(install install.find_package)
peri_run_and_compare(install.find_package.run "${prefix}/bin/module_consumer${exe}"
  "${examples}/expected_output.txt")
set_tests_properties(install.find_package.run PROPERTIES FIXTURES_REQUIRED ${consumer_installed})

# The prefix given in the environment alone, as a shell or an IDE sets it:
# the tree's toolchain file searches it as it searches the variable's.
if(installed_toolchain)
  peri_build_and_test(install.find_package.environment "${examples}"
    "${work}/find_package_environment"
    OPTIONS "-DCMAKE_TOOLCHAIN_FILE=${prefix}/${installed_toolchain}"
      ${peri_toolchain_variables})
  set_tests_properties(install.find_package.environment PROPERTIES
    FIXTURES_REQUIRED ${installed} ENVIRONMENT "CMAKE_PREFIX_PATH=${prefix}")
endif()
# The version macros, from the installed headers, are this build's version
# and, as a string, its name.
peri_build_and_test(install.version "${CMAKE_CURRENT_SOURCE_DIR}/version" "${work}/version"
  OPTIONS ${in_prefix} "-DPERI_EXPECTED_VERSION=${PROJECT_VERSION}"
    "-DPERI_EXPECTED_NAME=${peri_version_full}")
set_tests_properties(install.version PROPERTIES FIXTURES_REQUIRED ${installed})
# The package's version rule, as a consumer meets it: 1.0 is met (above), 2.0
# not (find_package.rejects_2.0, a case of find_only/: refusals.cmake).

# ---- pkg-config: one compiler command, as a user writes it (GCC-style
# command lines; MSVC builds use the CMake package)
if(NOT MSVC)
  find_program(PERI_PKG_CONFIG NAMES pkgconf pkg-config REQUIRED)
  set(pkg_config_args
    "-DCXX=${CMAKE_CXX_COMPILER}" "-DPKG_CONFIG=${PERI_PKG_CONFIG}"
    "-DEMULATOR=${installed_emulator}")
  # The consumer that also calls the contract library names both modules,
  # those of this build's configuration, as BUILDING.md names them (Debug's
  # are peri_connectord and vek_langd).
  peri_library_name(connector_module peri_connector "$<CONFIG>")
  peri_library_name(lang_module vek_lang "$<CONFIG>")
  set(with_contract
    "-DMODULES=${connector_module}$<SEMICOLON>${lang_module}"
    "-DSOURCE=${examples}/pkg_config_consumer.cpp"
    "-DEXPECTED=${examples}/pkg_config_expected_output.txt")
  # One that does not names the connector alone.
  set(connector_only
    "-DMODULES=${connector_module}" "-DSOURCE=${examples}/pkg_config_minimal.cpp"
    "-DEXPECTED=${examples}/pkg_config_minimal_expected_output.txt")
  foreach(tree install moved)
    peri_tree(${tree} dir fixture)
    if(tree STREQUAL "install")
      set(name install.pkg_config)
      set(output "${work}/prefix")
    else()
      set(name install.moved.pkg_config)
      set(output "${work}/moved")
    endif()
    add_test(NAME ${name}
      COMMAND "${CMAKE_COMMAND}" "-DPREFIX=${dir}" "-DOUTPUT=${output}_pkg_config_consumer${exe}"
        ${pkg_config_args} ${with_contract} -P "${CMAKE_CURRENT_SOURCE_DIR}/pkg_config_consumer.cmake")
    add_test(NAME ${name}.connector_only
      COMMAND "${CMAKE_COMMAND}" "-DPREFIX=${dir}" "-DOUTPUT=${output}_pkg_config_minimal${exe}"
        ${pkg_config_args} ${connector_only} -P "${CMAKE_CURRENT_SOURCE_DIR}/pkg_config_consumer.cmake")
    set_tests_properties(${name} ${name}.connector_only PROPERTIES FIXTURES_REQUIRED ${fixture})
  endforeach()
endif()

# ---- nothing installed names the machine it was built on (binaries are
# read without their debug information, which GNU strip removes; MSVC keeps
# it in the PDBs, and its DLLs name theirs without a folder)
if(MSVC)
  set(strip "")
elseif(CMAKE_CROSSCOMPILING)
  set(strip "${CMAKE_STRIP}")
else()
  find_program(PERI_STRIP NAMES strip REQUIRED)
  set(strip "${PERI_STRIP}")
endif()
# The source and build folders reach the check as two elements of its list.
function(peri_no_build_paths_test name tree)
  add_test(NAME ${name}
    COMMAND "${CMAKE_COMMAND}" "-DPREFIX=${tree}"
      "-DFORBIDDEN=${PROJECT_SOURCE_DIR}$<SEMICOLON>${PROJECT_BINARY_DIR}" "-DSTRIP=${strip}"
      -P "${CMAKE_CURRENT_SOURCE_DIR}/check_tree.cmake")
endfunction()
# The tree as the project installs it, before a consumer installs its own
# files (whose MSVC images name their PDBs with the consumer's folder).
peri_no_build_paths_test(install.no_build_paths "${prefix}")
set_tests_properties(install.no_build_paths PROPERTIES FIXTURES_REQUIRED ${installed})
peri_tree_check(install install.no_build_paths)
# The check itself, on a small tree of one file that names the source
# folder, and one that names the build folder: each refused, the folder named.
foreach(folder source|PROJECT_SOURCE_DIR|connector/src/peri_connector.cpp
    build|PROJECT_BINARY_DIR|lib/libperi_connector.so)
  string(REGEX MATCH "^([^|]+)\\|([^|]+)\\|(.+)$" _ "${folder}")
  set(name "${CMAKE_MATCH_1}")
  set(path "${${CMAKE_MATCH_2}}")
  set(tree "${work}/names_${name}_folder")
  file(WRITE "${tree}/lib/cmake/PeriConnector/PeriConnectorTargets.cmake"
    "# made with the ${name} folder\nset(_IMPORT_LOCATION \"${path}/${CMAKE_MATCH_3}\")\n")
  peri_no_build_paths_test(install.no_build_paths.refuses_${name}_folder "${tree}")
  peri_regex_quote(path_pattern "${path}")
  set_tests_properties(install.no_build_paths.refuses_${name}_folder PROPERTIES
    PASS_REGULAR_EXPRESSION "name paths of the build machine:.*PeriConnectorTargets\\.cmake names ${path_pattern}\n")
endforeach()
# ---- nothing installed sends its reader to a document the tree lacks
add_test(NAME install.document_links
  COMMAND "${CMAKE_COMMAND}" "-DPREFIX=${prefix}"
    -P "${CMAKE_CURRENT_SOURCE_DIR}/check_documents.cmake")
set_tests_properties(install.document_links PROPERTIES FIXTURES_REQUIRED ${consumer_installed})

# ---- the tree moved elsewhere: it runs there, and consumers build against it
add_test(NAME install.move
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${prefix}" "${moved}")
set_tests_properties(install.move PROPERTIES
  FIXTURES_REQUIRED ${consumer_installed} FIXTURES_SETUP ${moved_fixture})
peri_run_and_compare(install.moved.run "${moved}/bin/module_consumer${exe}"
  "${examples}/expected_output.txt")
# Built against the moved tree; run from its build tree where the build
# machine runs it (the moved tree's own copy runs above).
peri_consumer_options(in_moved "${moved}" DIR)
if(CMAKE_CROSSCOMPILING)
  set(run_built "")
else()
  set(run_built RUN "${work}/moved_find_package/${peri_config_dir}module_consumer"
    "${examples}/expected_output.txt")
endif()
peri_build_and_test(install.moved.find_package "${examples}" "${work}/moved_find_package"
  OPTIONS ${in_moved} ${run_built})
set_tests_properties(install.moved.run install.moved.find_package
  PROPERTIES FIXTURES_REQUIRED ${moved_fixture})

