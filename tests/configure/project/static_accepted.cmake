# A build that says it knows configures, shared, without a word of it.
list(APPEND CASE_OPTIONS -DBUILD_SHARED_LIBS=OFF -DPERI_CONNECTOR_ACCEPT_SHARED=ON)
