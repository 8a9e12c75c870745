# MSVC with this repository's clang-cl toolchain file: a CRT and SDK folder
# without the redistributable's (links to this build's, its redist/ left
# out), and none named: this project asks for one, or for no runtime.
set(CASE_IF MSVC AND CMAKE_TOOLCHAIN_FILE MATCHES "/clang-cl-x86_64\\.cmake$")
set(sdk "${CMAKE_CURRENT_BINARY_DIR}/sdk_without_redist")
file(REMOVE_RECURSE "${sdk}")
file(MAKE_DIRECTORY "${sdk}")
foreach(part crt sdk)
  file(CREATE_LINK "${PERI_MSVC_SDK_DIR}/${part}" "${sdk}/${part}" SYMBOLIC)
endforeach()
set(CASE_OPTIONS "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}"
  "-DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}" "-DPERI_MSVC_SDK_DIR=${sdk}"
  -DPERI_CONNECTOR_BUILD_TESTS=OFF -DPERI_CONNECTOR_BUILD_EXAMPLES=OFF)
set(CASE_ENVIRONMENT PERI_MSVC_SDK_DIR=unset: MSVC_REDIST_DIR=unset: PERI_MSVC_DEBUG_RUNTIME_DIR=unset:)
