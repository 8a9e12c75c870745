# A complete folder, and a redistributable's folder without the Debug
# runtime's part.
list(APPEND CASE_OPTIONS "-DPERI_MSVC_SDK_DIR=${work}/complete" "-DMSVC_REDIST_DIR=${work}/redist")
