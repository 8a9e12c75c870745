# The package judges a project's C++ toolchain once it compiles: the tree's
# own is taken with C++ enabled.
list(APPEND CASE_OPTIONS ${peri_nested_config_options} -DPERI_FIND_LANGUAGES=CXX)
