# What the connector asks of a parent project that embeds it, answered by
# a build or in our words.
# Included by CMakeLists.txt beside it, whose helpers and variables it uses.

# A pattern for MESSAGE as CMake or a compiler prints it: its own characters
# taken literally, its blanks where CMake may wrap a line.
function(peri_words_pattern out message)
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" pattern "${message}")
  string(REPLACE " " "[ \n]+" pattern "${pattern}")
  set(${out} "${pattern}" PARENT_SCOPE)
endfunction()

# ---- a parent with targets of its own called vek_lang and peri_rem_info
# (made before it adds the connector): the stand-ins keep out of their way,
# and the parent builds, installs and runs as embedded.install does
set(own "${work}/embedded_own_targets")
peri_build_and_test(configure.embedded.own_vek_lang "${embedded}" "${own}"
  TARGET install
  OPTIONS ${build_toolchain} "-DPERI_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "-DCMAKE_INSTALL_PREFIX=${own}_prefix" -DPARENT_OWN_VEK_LANG=ON -DPARENT_OWN_PERI_REM_INFO=ON
  TEST_COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${own}_prefix/bin/parent_app${exe}"
    "-DEXPECTED=${examples}/pkg_config_minimal_expected_output.txt"
    "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
    -P "${PROJECT_SOURCE_DIR}/tests/run_and_compare.cmake")
# A parent's shared library vek_lang, made after the connector, would be a
# second file of the stand-in's name: refused in words.
peri_build_and_test(configure.embedded.own_vek_lang_file "${embedded}" "${work}/embedded_own_file"
  OPTIONS ${build_toolchain} "-DPERI_SOURCE_DIR=${PROJECT_SOURCE_DIR}" -DPARENT_OWN_VEK_LANG=SHARED)
peri_words_pattern(pattern "is a shared library with the file name of the stand-in contract library that PeriConnector builds (vek_lang.dll, libvek_lang.so)")
set_tests_properties(configure.embedded.own_vek_lang_file PROPERTIES
  PASS_REGULAR_EXPRESSION "CMake Error at .*${pattern}")
