# A complete folder, and a Debug runtime folder that is not there.
list(APPEND CASE_OPTIONS "-DPERI_MSVC_SDK_DIR=${work}/complete" "-DPERI_MSVC_DEBUG_RUNTIME_DIR=${work}/none")
