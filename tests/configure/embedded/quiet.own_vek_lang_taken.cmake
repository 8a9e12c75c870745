# A parent's own vek_lang, named as the contract library: taken quietly.
set(CASE_IF NOT CMAKE_CROSSCOMPILING)
set(CASE_EXPECT quiet)
list(APPEND CASE_OPTIONS -DPARENT_OWN_VEK_LANG=ON -DPERI_CONNECTOR_CONTRACT_TARGET=vek_lang)
