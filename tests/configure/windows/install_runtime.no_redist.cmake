# MSVC: the Visual C++ runtime to ship from a folder that is not the
# redistributable's, refused at configure time rather than at install time.
set(CASE_IF MSVC)
list(APPEND CASE_OPTIONS -DPERI_CONNECTOR_INSTALL_RUNTIME=ON
  "-DMSVC_REDIST_DIR=${CMAKE_CURRENT_SOURCE_DIR}")
