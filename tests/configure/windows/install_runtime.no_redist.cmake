# MSVC: the Visual C++ runtime to ship from a folder that is not the
# redistributable's, refused at configure time rather than at install time.
# With this repository's clang-cl toolchain file, the file refuses the folder
# first, in words of its own.
set(CASE_IF MSVC)
list(APPEND CASE_OPTIONS -DPERI_CONNECTOR_INSTALL_RUNTIME=ON
  "-DMSVC_REDIST_DIR=${CMAKE_CURRENT_SOURCE_DIR}")
if(CMAKE_TOOLCHAIN_FILE MATCHES "/clang-cl-x86_64\\.cmake$")
  set(CASE_EXPECT install_runtime.no_redist.clang-cl)
endif()
