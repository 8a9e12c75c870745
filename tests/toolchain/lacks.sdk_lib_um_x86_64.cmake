# The folder without sdk/lib/um/x86_64, its other parts there.
list(APPEND CASE_OPTIONS "-DPERI_MSVC_SDK_DIR=${work}/lacks.sdk_lib_um_x86_64")
