# The folder without crt/include, its other parts there.
list(APPEND CASE_OPTIONS "-DPERI_MSVC_SDK_DIR=${work}/lacks.crt_include")
