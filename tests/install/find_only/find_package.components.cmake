# Asked for several, it names every one.
list(APPEND CASE_OPTIONS "-DPERI_FIND_ARGUMENTS=COMPONENTS\;peri_connector\;Foo")
