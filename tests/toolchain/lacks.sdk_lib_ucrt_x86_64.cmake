# The folder without sdk/lib/ucrt/x86_64, its other parts there.
list(APPEND CASE_OPTIONS "-DPERI_MSVC_SDK_DIR=${work}/lacks.sdk_lib_ucrt_x86_64")
