# The folder without sdk/include/ucrt, its other parts there.
list(APPEND CASE_OPTIONS "-DPERI_MSVC_SDK_DIR=${work}/lacks.sdk_include_ucrt")
