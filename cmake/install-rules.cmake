# Install rules: the public headers, the shared libraries, the CMake package
# PeriConnector (targets PeriConnector::peri_connector, ::vek_lang and
# ::peri_rem_info) and one pkg-config file per library.
#
#   <prefix>/include/peri_connector/  peri_connector.h, peri_connector_export.h,
#                                     peri_connector_version.h
#   <prefix>/include/peri_rem_info/   i_peri_rem_info.h
#   <prefix>/include/vek_lang/        vek_lang.h, vek_lang_export.h
#   <prefix>/lib/                     libperi_connector.so.1.1.0, its SONAME and
#                                     namelink, the same for libvek_lang
#                                     (Windows: import libraries *.dll.a, *.lib)
#   <prefix>/bin/                     Windows: the DLLs
#   <prefix>/lib/cmake/PeriConnector/ the CMake package (PeriConnector_INSTALL_CMAKEDIR)
#   <prefix>/lib/pkgconfig/           peri_connector.pc, vek_lang.pc, peri_rem_info.pc
#
# The Debug configuration installs into the same prefix beside the others:
# its libraries and their pkg-config files carry the postfix d
# (libperi_connectord.so.1.1.0, peri_connectord.dll, peri_connectord.pc,
# vek_langd ...), and the CMake package gains its Debug configuration.
# Release, RelWithDebInfo and MinSizeRel share the plain names: one of them
# per prefix.
#
# Relocatable: the CMake package and the pkg-config files find everything
# relative to their own place, and the installed libraries find each other
# through the $ORIGIN run path their targets carry (peri_install_rpath).
include(CMakePackageConfigHelpers)

# The CMake package's folder, relative to the prefix
# (PeriConnector_INSTALL_CMAKEDIR, variables.cmake).
set(peri_package_dir "${PeriConnector_INSTALL_CMAKEDIR}")

install(TARGETS peri_connector peri_connector_vek_lang peri_connector_rem_info
  EXPORT PeriConnectorTargets
  RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT Runtime
  LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Runtime
    NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}" COMPONENT Development)

install(FILES
    "${PROJECT_SOURCE_DIR}/connector/peri_connector.h"
    "${PROJECT_BINARY_DIR}/connector/include/peri_connector_export.h"
    "${PROJECT_BINARY_DIR}/connector/include/peri_connector_version.h"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/peri_connector" COMPONENT Development)
install(FILES
    "${PROJECT_SOURCE_DIR}/platform/peripherals/i_peri_rem_info.h"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/peri_rem_info" COMPONENT Development)
install(FILES
    "${PROJECT_SOURCE_DIR}/platform/lang/vek_lang.h"
    "${PROJECT_BINARY_DIR}/platform/include/vek_lang_export.h"
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/vek_lang" COMPONENT Development)

# The DLLs' symbol files, beside them in bin/, in a component of their own
# (and a package of their own, below), for debuggers and crash dumps:
# MinGW-w64's <dll>.debug, which each DLL's .gnu_debuglink names (see
# peri_windows_dll; the C++ runtime's below), and MSVC's PDBs, written in
# every configuration (build-settings.cmake) unless the build's own linker
# flags say /DEBUG:NONE.
if(MINGW)
  install(FILES "$<TARGET_FILE:peri_connector>.debug"
    "$<TARGET_FILE:peri_connector_vek_lang>.debug"
    DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT Symbols)
elseif(MSVC)
  install(FILES "$<TARGET_PDB_FILE:peri_connector>"
    "$<TARGET_PDB_FILE:peri_connector_vek_lang>"
    DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT Symbols OPTIONAL)
endif()

# On Windows, the C++ runtime DLLs the libraries import, into bin/ with the
# Runtime component (PERI_CONNECTOR_INSTALL_RUNTIME), so that the installed
# tree runs on its own.
if(WIN32 AND PERI_CONNECTOR_INSTALL_RUNTIME)
  if(MSVC)
    # The Visual C++ redistributable's DLLs, as CMake's own module knows them.
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION "${CMAKE_INSTALL_BINDIR}")
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_COMPONENT Runtime)
    include(InstallRequiredSystemLibraries)
  else()
    # MinGW-w64: the DLLs found among the folders the compiler links from
    # (its "libraries" search list), by reading the PE imports with the
    # toolchain's objdump.
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-search-dirs
      OUTPUT_VARIABLE peri_search_dirs RESULT_VARIABLE peri_status)
    if(NOT peri_status EQUAL 0 OR NOT peri_search_dirs MATCHES "\nlibraries: =([^\n]*)")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} -print-search-dirs names no library folders")
    endif()
    if(CMAKE_HOST_WIN32)
      set(peri_dirs "${CMAKE_MATCH_1}")
    else()
      string(REPLACE ":" ";" peri_dirs "${CMAKE_MATCH_1}")
    endif()
    set(peri_runtime_dirs "")
    foreach(dir IN LISTS peri_dirs)
      if(IS_DIRECTORY "${dir}")
        file(REAL_PATH "${dir}" dir)
        string(APPEND peri_runtime_dirs " \"${dir}\"")
      endif()
    endforeach()
    configure_file("${CMAKE_CURRENT_LIST_DIR}/package/install-runtime.cmake.in"
      "${PROJECT_BINARY_DIR}/package/install-runtime.cmake.in" @ONLY)
    file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/package/install_runtime-$<CONFIG>.cmake"
      INPUT "${PROJECT_BINARY_DIR}/package/install-runtime.cmake.in")
    # The DLLs with the Runtime component, their symbol files with Symbols.
    set(peri_runtime_script "${PROJECT_BINARY_DIR}/package/install_runtime-$<CONFIG>.cmake")
    install(CODE "set(peri_runtime_part DLLS)\ninclude(\"${peri_runtime_script}\")"
      COMPONENT Runtime)
    install(CODE "set(peri_runtime_part SYMBOLS)\ninclude(\"${peri_runtime_script}\")"
      COMPONENT Symbols)
  endif()
endif()

# A MinGW-w64 cross build made with this repository's toolchain file
# installs it, and the Wine runner it names, so that a project built against
# the tree or its ZIP needs nothing else from here.
set(peri_toolchain_dir "${CMAKE_INSTALL_DATADIR}/PeriConnector")
if(CMAKE_CROSSCOMPILING AND MINGW AND CMAKE_TOOLCHAIN_FILE)
  file(REAL_PATH "${CMAKE_TOOLCHAIN_FILE}" peri_toolchain_file BASE_DIRECTORY "${PROJECT_BINARY_DIR}")
  if(peri_toolchain_file STREQUAL "${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake")
    install(FILES "${peri_toolchain_file}"
      DESTINATION "${peri_toolchain_dir}" COMPONENT Development)
    install(PROGRAMS "${PROJECT_SOURCE_DIR}/cmake/wine-run.sh"
      DESTINATION "${peri_toolchain_dir}" COMPONENT Development)
    # For the tests: where it is in the tree.
    set(peri_installed_toolchain "${peri_toolchain_dir}/mingw-w64-x86_64.cmake")
  endif()
endif()

# The CMake package. Its configuration file knows the platform and C++
# toolchain the package is built for, to turn away a project built for
# another.
if(MSVC)
  set(peri_toolchain msvc)
elseif(MINGW)
  set(peri_toolchain mingw-w64)
else()
  string(TOLOWER "${CMAKE_CXX_COMPILER_ID}" peri_toolchain)
endif()
install(EXPORT PeriConnectorTargets
  NAMESPACE PeriConnector::
  DESTINATION "${peri_package_dir}" COMPONENT Development)
# The prefix, and the toolchain file's folder, computed from the package's
# own folder wherever the tree is.
configure_package_config_file(
  "${CMAKE_CURRENT_LIST_DIR}/package/PeriConnectorConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/package/PeriConnectorConfig.cmake"
  INSTALL_DESTINATION "${peri_package_dir}"
  PATH_VARS peri_toolchain_dir)
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/package/PeriConnectorConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/package/PeriConnectorConfig.cmake"
    "${PROJECT_BINARY_DIR}/package/PeriConnectorConfigVersion.cmake"
  DESTINATION "${peri_package_dir}" COMPONENT Development)

# The pkg-config files, relocatable: each finds the prefix from its own place
# (pkg-config's ${pcfiledir}), so a moved or copied tree needs no
# --define-prefix.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(peri_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH peri_pc_up "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
  string(REGEX REPLACE "/$" "" peri_pc_up "${peri_pc_up}")
  set(peri_pc_prefix "\${pcfiledir}/${peri_pc_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(peri_pc_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(peri_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()

# peri_install_pkg_config(NAME TARGET DESCRIPTION VERSION REQUIRES
# REQUIRES_PRIVATE) installs the pkg-config file of TARGET, whose headers are
# in include/NAME. A header-only library's file is NAME.pc; a shared library's file is named, as its module, after the
# library of the configuration installed: a Debug install writes
# peri_connectord.pc (-lperi_connectord, requiring vek_langd), the others
# peri_connector.pc, so that each file in a prefix names a library that is
# there and both configurations can be installed side by side.
function(peri_install_pkg_config name target description version requires requires_private)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(peri_pc_name "${name}")
    set(peri_pc_libs "")
  else()
    set(peri_pc_name "$<TARGET_FILE_BASE_NAME:${target}>")
    set(peri_pc_libs "-L\${libdir} -l$<TARGET_LINKER_FILE_BASE_NAME:${target}>")
  endif()
  set(peri_pc_include_dir "${name}")
  set(peri_pc_description "${description}")
  set(peri_pc_version "${version}")
  set(peri_pc_requires "${requires}")
  set(peri_pc_requires_private "${requires_private}")
  set(pc_in "${PROJECT_BINARY_DIR}/package/${name}.pc.in")
  set(pc_file "${PROJECT_BINARY_DIR}/package/pkgconfig-$<CONFIG>/${peri_pc_name}.pc")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/package/peri.pc.in" "${pc_in}" @ONLY)
  file(GENERATE OUTPUT "${pc_file}" INPUT "${pc_in}")
  install(FILES "${pc_file}"
    DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig" COMPONENT Development)
endfunction()

peri_install_pkg_config(peri_connector peri_connector "${PROJECT_DESCRIPTION}"
  "${PROJECT_VERSION}" peri_rem_info "$<TARGET_FILE_BASE_NAME:PeriConnector::vek_lang>")
get_target_property(peri_vek_lang_version PeriConnector::vek_lang VERSION)
peri_install_pkg_config(vek_lang PeriConnector::vek_lang "Contract library vek::lang (stand-in)"
  "${peri_vek_lang_version}" "" "")
peri_install_pkg_config(peri_rem_info PeriConnector::peri_rem_info
  "Declaration of IPeriRemInfo (stand-in)" "${PROJECT_VERSION}" "" "")

# The license travels with every installed tree and package.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT Runtime)

# A binary package of the installed tree, made with `cpack`: a ZIP for
# Windows, a TGZ elsewhere, unpacked into one folder named after the file.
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
  set(peri_package_extension zip)
else()
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
  set(peri_package_extension tar.gz)
endif()
string(TOLOWER "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME}"
  CPACK_PACKAGE_FILE_NAME)
# The package's binaries, the C++ runtime DLLs included, without their
# symbols and debug information; `cpack -D CPACK_STRIP_FILES=OFF` keeps them.
set(CPACK_STRIP_FILES ON)
# A package of the Debug configuration is named <name>-debug (see
# package/cpack-project-config.cmake.in); the tests name it by their
# configuration.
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
# For the package's tests: the file and the folder it unpacks into.
set(peri_package_root "${CPACK_PACKAGE_FILE_NAME}$<$<CONFIG:Debug>:-debug>")
set(peri_package_file "${peri_package_root}.${peri_package_extension}")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/packages")
# One archive of the Runtime and Development components under the name
# above, and on Windows one of the Symbols component beside it, named
# <name>-symbols: both unpack into the same folder, so that the symbol
# files land beside the DLLs.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_ARCHIVE_MAIN_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}")
set(CPACK_ARCHIVE_SYMBOLS_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-symbols")
if(WIN32)
  set(peri_symbols_package_file "${peri_package_root}-symbols.${peri_package_extension}")
endif()
include(CPack)
cpack_add_component_group(Main)
cpack_add_component(Runtime GROUP Main)
cpack_add_component(Development GROUP Main)
if(WIN32)
  cpack_add_component(Symbols)
endif()
