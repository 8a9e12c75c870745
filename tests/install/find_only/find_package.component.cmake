# The package asked for a component, which it does not have.
list(APPEND CASE_OPTIONS "-DPERI_FIND_ARGUMENTS=COMPONENTS\;static")
