# The primary install rules: the shared libraries (on Windows the DLLs, their
# import libraries and symbol files), the public headers, the CMake package
# PeriConnector (targets PeriConnector::peri_connector, ::vek_lang and
# ::peri_rem_info), on Windows the C++ runtime DLLs, and the license.
# install-extras.cmake adds the pkg-config files and the shipped toolchain
# file, packaging.cmake the packages that cpack makes.
#
# The tree's layout: BUILDING.md, "Build and install". Debug installs beside
# one other configuration, its libraries named with the postfix d: "Debug
# beside Release". The tree is relocatable: the package and the pkg-config
# files find the prefix from their own place, and the libraries find each
# other through the $ORIGIN run path their targets carry (peri_install_rpath).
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

# The DLLs' symbol files, beside them in bin/, in the Symbols component (and
# its own package, packaging.cmake): MinGW-w64's <dll>.debug, which
# peri_windows_dll makes (the C++ runtime's below), and MSVC's PDBs, which
# build-settings.cmake has written in every configuration unless the build's
# own linker flags say /DEBUG:NONE. BUILDING.md, "Symbol files".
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
# tree runs on its own. Either toolchain's are found the same way: CMake reads
# the DLLs' PE imports, and those of each DLL found in turn, in the folders
# given below (package/install-runtime.cmake.in), so that the tree ships what
# its DLLs import and nothing else; Windows' own DLLs stay unresolved, left
# to the system.
if(WIN32 AND PERI_CONNECTOR_INSTALL_RUNTIME)
  set(peri_runtime_msvc OFF)
  if(MSVC)
    set(peri_runtime_msvc ON)
    # The Visual C++ redistributable's folder, in Visual Studio's
    # VC/Redist/MSVC/<version> layout (CMake's MSVC_REDIST_DIR): given, or on
    # a Windows host found where CMake's own module finds it (a Linux host
    # has no Visual Studio for it to ask). Only its <arch>/Microsoft.VC*.CRT
    # DLLs are shipped: they are the ones Microsoft lets a program carry.
    # The debug runtime (msvcp140d.dll, vcruntime140d.dll, ucrtbased.dll) is
    # not among them, so a tree whose DLLs import it ships none, and the
    # Universal CRT (ucrtbase.dll, api-ms-win-crt-*) is the system's.
    if(NOT MSVC_REDIST_DIR AND CMAKE_HOST_WIN32)
      set(CMAKE_INSTALL_SYSTEM_RUNTIME_LIBS_SKIP TRUE)
      include(InstallRequiredSystemLibraries)
    endif()
    string(TOLOWER "${MSVC_CXX_ARCHITECTURE_ID}" peri_arch)
    set(peri_crt_dirs "")
    if(MSVC_REDIST_DIR)
      file(GLOB peri_crt_dirs LIST_DIRECTORIES true "${MSVC_REDIST_DIR}/${peri_arch}/Microsoft.VC*.CRT")
    endif()
    if(NOT peri_crt_dirs)
      if(MSVC_REDIST_DIR)
        set(peri_why "MSVC_REDIST_DIR (${MSVC_REDIST_DIR}) holds no ${peri_arch}/Microsoft.VC*.CRT folder")
      else()
        set(peri_why "MSVC_REDIST_DIR is not set")
      endif()
      message(FATAL_ERROR "No Visual C++ redistributable folder for the runtime DLLs that the "
        "installed tree ships: ${peri_why}. Give -DMSVC_REDIST_DIR=<Visual Studio's "
        "VC/Redist/MSVC/<version> folder>, or -DPERI_CONNECTOR_INSTALL_RUNTIME=OFF to ship "
        "no runtime.")
    endif()
    # The imports are read on a Windows host with Visual Studio's dumpbin
    # (beside cl's linker, or on a developer prompt's PATH), elsewhere with
    # GNU's objdump (Debian's reads PE files, as MinGW-w64's does), whose
    # output CMake parses: LLVM 14's llvm-objdump indents it otherwise, and
    # CMake 3.25 then reads no imports at all.
    get_filename_component(peri_linker_dir "${CMAKE_LINKER}" DIRECTORY)
    if(CMAKE_HOST_WIN32)
      find_program(PERI_DUMPBIN NAMES dumpbin HINTS "${peri_linker_dir}")
      set(peri_reader PERI_DUMPBIN)
      set(peri_runtime_tool dumpbin)
      set(peri_reader_package "Visual Studio's C++ tools")
    else()
      find_program(PERI_GNU_OBJDUMP NAMES objdump x86_64-w64-mingw32-objdump)
      set(peri_reader PERI_GNU_OBJDUMP)
      set(peri_runtime_tool objdump)
      set(peri_reader_package "Debian: binutils")
    endif()
    if(NOT ${peri_reader})
      message(FATAL_ERROR "No ${peri_runtime_tool} (${peri_reader_package}) to read the DLLs' "
        "imports for the Visual C++ runtime that the installed tree ships: give "
        "-D${peri_reader}=<path>, or -DPERI_CONNECTOR_INSTALL_RUNTIME=OFF to ship no runtime.")
    endif()
    set(peri_runtime_command "${${peri_reader}}")
    set(peri_runtime_dirs "")
    foreach(dir IN LISTS peri_crt_dirs)
      string(APPEND peri_runtime_dirs " \"${dir}\"")
    endforeach()
  else()
    # MinGW-w64: the DLLs found among the folders the compiler links from
    # (its "libraries" search list), read with the toolchain's objdump.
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
    set(peri_runtime_tool "objdump")
    set(peri_runtime_command "${CMAKE_OBJDUMP}")
  endif()
  configure_file("${CMAKE_CURRENT_LIST_DIR}/package/install-runtime.cmake.in"
    "${PROJECT_BINARY_DIR}/package/install-runtime.cmake.in" @ONLY)
  # One script per configuration: each reads its own DLLs' imports (a Debug
  # build's name the debug runtime).
  file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/package/install_runtime-$<CONFIG>.cmake"
    INPUT "${PROJECT_BINARY_DIR}/package/install-runtime.cmake.in")
  # The DLLs with the Runtime component; MinGW-w64's symbol files with
  # Symbols (the redistributable has none).
  set(peri_runtime_script "${PROJECT_BINARY_DIR}/package/install_runtime-$<CONFIG>.cmake")
  install(CODE "set(peri_runtime_part DLLS)\ninclude(\"${peri_runtime_script}\")"
    COMPONENT Runtime)
  if(NOT MSVC)
    install(CODE "set(peri_runtime_part SYMBOLS)\ninclude(\"${peri_runtime_script}\")"
      COMPONENT Symbols)
  endif()
endif()

# The CMake package. Its configuration file knows the platform and C++
# toolchain the package is built for, to turn away a project built for
# another, and the folder of the toolchain file that a MinGW-w64 cross build
# ships (install-extras.cmake).
set(peri_toolchain_dir "${CMAKE_INSTALL_DATADIR}/PeriConnector")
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
  PATH_VARS peri_toolchain_dir
  NO_CHECK_REQUIRED_COMPONENTS_MACRO)
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/package/PeriConnectorConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/package/PeriConnectorConfig.cmake"
    "${PROJECT_BINARY_DIR}/package/PeriConnectorConfigVersion.cmake"
  DESTINATION "${peri_package_dir}" COMPONENT Development)

# The license travels with every installed tree and package.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}" COMPONENT Runtime)
