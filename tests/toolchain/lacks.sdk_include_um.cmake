# The folder without sdk/include/um, its other parts there.
list(APPEND CASE_OPTIONS "-DPERI_MSVC_SDK_DIR=${work}/lacks.sdk_include_um")
