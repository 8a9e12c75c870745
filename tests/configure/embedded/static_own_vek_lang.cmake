# With the host's own contract library, the words name the connector alone.
set(CASE_IF NOT CMAKE_CROSSCOMPILING)
list(APPEND CASE_OPTIONS -DBUILD_SHARED_LIBS=OFF -DPARENT_OWN_VEK_LANG=ON
  -DPERI_CONNECTOR_CONTRACT_TARGET=vek_lang)
