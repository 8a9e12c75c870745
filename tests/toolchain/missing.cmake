# The folder named, but not there.
list(APPEND CASE_OPTIONS "-DPERI_MSVC_SDK_DIR=${work}/none")
