# A host with its own IPeriRemInfo alone refuses them too.
list(APPEND CASE_OPTIONS -DHOST_OWNS=rem_info -DPERI_CONNECTOR_BUILD_EXAMPLES=ON)
