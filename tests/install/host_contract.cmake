# What the connector asks of a host's contract library, and of a parent
# project that embeds it, each answered by a build or in our words.

set(host "${PROJECT_SOURCE_DIR}/tests/host_platform")

# ---- a host's contract library (tests/host_platform, HOST_LANG): the
# guard's boolean under a name of the host's own is read all the same, and
# the host's handler gets the report
peri_build_and_test(host_platform.lang_renamed "${host}" "${work}/host_lang_renamed"
  OPTIONS ${build_toolchain} -DHOST_LANG=renamed
  RUN "${work}/host_lang_renamed/bin/${peri_config_dir}host_program${exe}" "${host}/expected_output.txt")
set_tests_properties(host_platform.lang_renamed PROPERTIES LABELS host_platform)

# One that does not fit stops the build in a sentence of ours: a static,
# object or module library or an executable when configuring, a header that
# declares another interface when the connector compiles
# (connector/src/peri_contract.h). Each is a case file in host_refusals/
# (peri_add_cases, ../CMakeLists.txt), with the refusals of embedding.cmake's
# hosts.
peri_add_cases("${CMAKE_CURRENT_SOURCE_DIR}/host_refusals" PREFIX host_platform.
  SOURCE "${host}" OPTIONS ${project_options} ${build_toolchain})

# ---- a parent with targets of its own called vek_lang and peri_rem_info
# (made before it adds the connector): the stand-ins keep out of their way,
# and the parent builds, installs and runs as embedded.install does
set(own "${work}/embedded_own_targets")
peri_build_and_test(configure.embedded.own_vek_lang "${embedded}" "${own}"
  TARGET install
  OPTIONS ${build_toolchain} "-DPERI_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "-DCMAKE_INSTALL_PREFIX=${own}_prefix" -DPARENT_OWN_VEK_LANG=ON -DPARENT_OWN_PERI_REM_INFO=ON
  RUN "${own}_prefix/bin/parent_app${exe}" "${examples}/pkg_config_minimal_expected_output.txt")
# A parent's shared library vek_lang, made after the connector, is refused:
# configure.embedded.own_vek_lang_file (../configure/embedded/).

# ---- a parent's own CMAKE_INSTALL_RPATH is kept in the installed
# libraries' run path, beside $ORIGIN (ELF only)
if(NOT WIN32 AND NOT APPLE)
  # The parent's run path, which the rows run_path of file_reads.txt name.
  set(rpath_prefix "${work}/embedded_rpath_prefix")
  peri_read_files(check_rpath run_path "${rpath_prefix}")
  peri_build_and_test(embedded.install_rpath "${embedded}" "${work}/embedded_rpath"
    TARGET install
    OPTIONS ${build_toolchain} "-DPERI_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      "-DCMAKE_INSTALL_PREFIX=${rpath_prefix}" "-DCMAKE_INSTALL_RPATH=/opt/parent/lib"
    TEST_COMMAND ${check_rpath})
endif()
