# The folder without crt/lib/x86_64, its other parts there.
list(APPEND CASE_OPTIONS "-DPERI_MSVC_SDK_DIR=${work}/lacks.crt_lib_x86_64")
