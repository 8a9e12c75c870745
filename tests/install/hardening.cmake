# What Windows' secure development checks read from the MSVC-built files
# (cmake/build-settings.cmake's peri_target_defaults): Control Flow Guard,
# the stack cookie, CET shadow-stack compatibility and the PDB named without
# the build machine's folder, in the installed tree and the package; and a
# consumer built with Control Flow Guard that calls the operations through
# pointers, under Wine (which checks no call: the files show what Windows
# would enforce). The reads are the rows hardening and consumer_hardening of
# file_reads.txt.
if(NOT MSVC)
  return()
endif()
if(NOT PERI_LLVM_READOBJ OR NOT PERI_PE_OBJDUMP)
  message(STATUS "No llvm-readobj and llvm-objdump: the hardening tests are left out")
  return()
endif()

# ---- the project's DLLs, each naming its PDB by file name
foreach(tree install package)
  peri_tree(${tree} dir fixture)
  peri_read_files(command hardening "${dir}")
  add_test(NAME ${tree}.hardening COMMAND ${command})
  set_tests_properties(${tree}.hardening PROPERTIES FIXTURES_REQUIRED ${fixture})
endforeach()

# ---- a consumer built as a hardened host is, against the installed tree:
# it runs, calling the operations through pointers, and its own image is
# hardened as the DLLs are
set(guard_cf_build "${work}/guard_cf_consumer")
set(guard_cf_program "${guard_cf_build}/${peri_config_dir}guard_cf_consumer${exe}")
peri_consumer_options(guard_cf_options "${prefix}")
peri_build_and_test(install.guard_cf_consumer "${CMAKE_CURRENT_SOURCE_DIR}/guard_cf_consumer"
  "${guard_cf_build}" OPTIONS ${guard_cf_options}
  RUN "${guard_cf_program}" "${CMAKE_CURRENT_SOURCE_DIR}/guard_cf_consumer/expected_output.txt")
set_tests_properties(install.guard_cf_consumer PROPERTIES
  FIXTURES_REQUIRED peri_installed FIXTURES_SETUP peri_guard_cf_consumer)
peri_read_files(command consumer_hardening "${guard_cf_build}/${peri_config_dir}")
add_test(NAME install.guard_cf_consumer.hardening COMMAND ${command})
set_tests_properties(install.guard_cf_consumer.hardening PROPERTIES
  FIXTURES_REQUIRED peri_guard_cf_consumer)
