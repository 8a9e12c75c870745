# A static parent that has said that it knows: not a word of it.
set(CASE_IF NOT CMAKE_CROSSCOMPILING)
set(CASE_EXPECT quiet)
list(APPEND CASE_OPTIONS -DBUILD_SHARED_LIBS=OFF -DPERI_CONNECTOR_ACCEPT_SHARED=ON)
