# The binary package as CPack writes it, unpacked and used; neither it nor
# the installed tree carries debug information.

# ---- the binary package (ZIP on Windows, TGZ elsewhere), unpacked into a
# fresh folder: a consumer builds against it, installs into it and runs there
# A folder emptied first: a package of an earlier run under the name the
# tests look for would stand in for one that cpack no longer writes.
add_test(NAME package.clean COMMAND "${CMAKE_COMMAND}" -E rm -rf "${work}/packages")
add_test(NAME package.create
  COMMAND "${CMAKE_CPACK_COMMAND}" --config "${PROJECT_BINARY_DIR}/CPackConfig.cmake"
    -C $<CONFIG> -B "${work}/packages")
add_test(NAME package.unpack
  COMMAND "${CMAKE_COMMAND}" "-DARCHIVE=${work}/packages/${package_file}"
    "-DDESTINATION=${unpacked}" -P "${CMAKE_CURRENT_SOURCE_DIR}/unpack.cmake")
peri_tree(package _ unpacked_fixture)
set_tests_properties(package.clean package.create package.unpack PROPERTIES
  FIXTURES_SETUP ${unpacked_fixture})
set_tests_properties(package.create PROPERTIES DEPENDS package.clean)
set_tests_properties(package.unpack PROPERTIES DEPENDS package.create)
set_tests_properties(package.create PROPERTIES RESOURCE_LOCK ${build_install_lock})
peri_consumer_options(in_unpacked "${unpacked_prefix}")
peri_build_and_test(package.find_package "${examples}" "${work}/package_find_package"
  TARGET install OPTIONS ${in_unpacked})
set_tests_properties(package.find_package PROPERTIES
  FIXTURES_REQUIRED ${unpacked_fixture} FIXTURES_SETUP peri_package_consumer)
peri_tree_writer(package package.find_package)
peri_run_and_compare(package.run "${unpacked_prefix}/bin/module_consumer${exe}"
  "${examples}/expected_output.txt")
set_tests_properties(package.run PROPERTIES FIXTURES_REQUIRED peri_package_consumer)

# ---- neither the installed tree nor the package carries debug information
# (checked before a consumer installs into them; MSVC keeps it in PDB files,
# which are not installed; the rows stripped of file_reads.txt)
if(NOT MSVC)
  foreach(tree install package)
    peri_tree(${tree} dir fixture)
    # The whole install holds the Symbols component's files; the package's
    # main archive must not.
    if(tree STREQUAL "install")
      set(symbols MARKS symbols)
    else()
      set(symbols "")
    endif()
    peri_read_files(command stripped "${dir}" ${symbols})
    add_test(NAME ${tree}.stripped COMMAND ${command})
    set_tests_properties(${tree}.stripped PROPERTIES FIXTURES_REQUIRED ${fixture})
    peri_tree_check(${tree} ${tree}.stripped)
  endforeach()
endif()

