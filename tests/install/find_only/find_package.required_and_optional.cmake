# Required and optional together: the required one alone is refused and named.
list(APPEND CASE_OPTIONS "-DPERI_FIND_ARGUMENTS=COMPONENTS\;static\;OPTIONAL_COMPONENTS\;shared")
