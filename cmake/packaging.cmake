# The binary packages of the installed tree that `cpack` makes (BUILDING.md,
# "ZIP packages"): a ZIP for Windows, a TGZ elsewhere, each unpacking into one
# folder named after the file. Named for the toolchain that install-rules.cmake
# found (peri_toolchain).
set(CPACK_PACKAGE_NAME peri_connector)
set(CPACK_PACKAGE_VENDOR "The peri_connector authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
# A Windows package names the toolchain its binaries are for: a MinGW-w64
# build exports GCC's C++ names and needs libstdc++, which MSVC cannot link,
# and an MSVC build makes a package of its own.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # A native Windows build reports the processor as AMD64, the MinGW-w64
  # toolchain file as x86_64: one name for both.
  string(REGEX REPLACE "^(AMD64|amd64|x64)$" "x86_64" peri_processor "${CMAKE_SYSTEM_PROCESSOR}")
  set(CPACK_SYSTEM_NAME windows-${peri_processor}-${peri_toolchain})
else()
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
endif()
string(TOLOWER "${CPACK_PACKAGE_NAME}-${peri_version_full}-${CPACK_SYSTEM_NAME}"
  CPACK_PACKAGE_FILE_NAME)
# The package's binaries, the C++ runtime DLLs included, without their
# symbols and debug information; `cpack -D CPACK_STRIP_FILES=OFF` keeps them.
set(CPACK_STRIP_FILES ON)
# A package of the Debug configuration is named <name>-debug (see
# package/cpack-project-config.cmake.in).
get_property(peri_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(peri_multi_config)
  # What cpack packs without -C: the configuration a plain install takes.
  set(peri_cpack_default_config Release)
  if(NOT "Release" IN_LIST CMAKE_CONFIGURATION_TYPES)
    list(GET CMAKE_CONFIGURATION_TYPES 0 peri_cpack_default_config)
  endif()
else()
  set(peri_cpack_default_config "${CMAKE_BUILD_TYPE}")
endif()
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/package/cpack_project_config.cmake")
configure_file("${CMAKE_CURRENT_LIST_DIR}/package/cpack-project-config.cmake.in"
  "${CPACK_PROJECT_CONFIG_FILE}" @ONLY)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
# One archive of the Runtime and Development components under the name
# above, and on Windows one of the Symbols component beside it, named
# <name>-symbols: both unpack into the same folder, so that the symbol
# files land beside the DLLs.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_ARCHIVE_MAIN_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}")
set(CPACK_ARCHIVE_SYMBOLS_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-symbols")
include(CPack)
cpack_add_component_group(Main)
cpack_add_component(Runtime GROUP Main)
cpack_add_component(Development GROUP Main)
if(WIN32)
  cpack_add_component(Symbols)
endif()
