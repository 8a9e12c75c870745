# The package judges a project's C++ toolchain once it compiles: the tree's
# own is taken with no language at all (LANGUAGES NONE, where MSVC
# and MINGW are unset).
list(APPEND CASE_OPTIONS ${peri_nested_config_options} -DPERI_FIND_LANGUAGES=NONE)
