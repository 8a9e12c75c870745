# Cross-build for 64-bit Windows with the MSVC ABI from Linux: clang-cl
# (LLVM 14 or later, Debian's clang and lld) targeting x86_64-pc-windows-msvc,
# with lld-link, llvm-lib, llvm-rc and llvm-mt of the same LLVM, Microsoft's
# CRT and Windows SDK from a folder, and test programs run under Wine.
#
#   cmake -S <project> -B <build> -G Ninja -DCMAKE_TOOLCHAIN_FILE=<this file>
#         -DPERI_MSVC_SDK_DIR=<folder>
#
# Settings, each a cache variable or, unset there, the environment variable of
# the same name:
#   PERI_MSVC_SDK_DIR    the CRT and SDK in the layout `xwin splat` writes:
#                        crt/include, crt/lib/x86_64, sdk/include/{ucrt,um,shared},
#                        sdk/lib/{ucrt,um}/x86_64 (required)
#   MSVC_REDIST_DIR      the redistributable runtime DLLs, as Visual Studio's
#                        VC/Redist/MSVC/<version> holds them (CMake's own name):
#                        x64/Microsoft.VC143.CRT and
#                        debug_nonredist/x64/Microsoft.VC143.DebugCRT
#                        (default: PERI_MSVC_SDK_DIR/redist, if there)
#   PERI_MSVC_DEBUG_RUNTIME_DIR
#                        the Debug runtime's DLLs (msvcp140d, vcruntime140d,
#                        ucrtbased), which Wine lacks, put on WINEPATH for the
#                        programs Wine runs (default: PERI_MSVC_SDK_DIR/bin/x86_64,
#                        if there)
#   PERI_MSVC_VERSION    the MSVC version clang-cl stands for (_MSC_VER), the
#                        folder's CRT's (default 19.34: Visual Studio 2022 17.4)
# A folder named but missing, or lacking a part, stops the configuration.
#
# Installed with a Windows tree built with it (share/PeriConnector/), as the
# MinGW-w64 toolchain file is.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10.0)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

# try_compile reads this file again in a project of its own: it gets these
# settings from the project that runs it.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
  PERI_MSVC_SDK_DIR MSVC_REDIST_DIR PERI_MSVC_DEBUG_RUNTIME_DIR PERI_MSVC_VERSION)

# peri_msvc_setting(NAME DOC [DEFAULT]): NAME from the cache, else from the
# environment, else DEFAULT where that folder is there; its path normalized:
# the compiler writes the headers' paths into what it builds (a Debug
# build's assertions name their files) as it is given them, so
# <checkout>/../sdk would name the checkout.
macro(peri_msvc_setting name doc)
  if(NOT DEFINED ${name} AND DEFINED ENV{${name}})
    set(${name} "$ENV{${name}}" CACHE PATH "${doc}")
    set(peri_msvc_from.${name} " (from the environment)")
  elseif(NOT DEFINED ${name})
    set(${name} "" CACHE PATH "${doc}")
  endif()
  if(${name} STREQUAL "" AND NOT "${ARGN}" STREQUAL "" AND IS_DIRECTORY "${ARGN}")
    set(${name} "${ARGN}" CACHE PATH "${doc}" FORCE)
  endif()
  if(NOT ${name} STREQUAL "")
    cmake_path(SET ${name} NORMALIZE "${${name}}")
  endif()
endmacro()

# peri_msvc_require(NAME PART...): each PART is a folder in NAME's folder.
function(peri_msvc_require name)
  set(dir "${${name}}")
  if(NOT IS_DIRECTORY "${dir}")
    message(FATAL_ERROR "${name} is \"${dir}\"${peri_msvc_from.${name}}, which is no folder")
  endif()
  set(missing "")
  foreach(part IN LISTS ARGN)
    if(NOT IS_DIRECTORY "${dir}/${part}")
      list(APPEND missing "${part}")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "${name} is \"${dir}\"${peri_msvc_from.${name}}, which lacks ${missing}")
  endif()
endfunction()

peri_msvc_setting(PERI_MSVC_SDK_DIR "Windows CRT and SDK folder, in xwin's splat layout")
if(PERI_MSVC_SDK_DIR STREQUAL "")
  message(FATAL_ERROR "PERI_MSVC_SDK_DIR is not set: name the Windows CRT and SDK folder "
    "(crt/, sdk/, as xwin splat writes it) by -DPERI_MSVC_SDK_DIR=<folder> or in the "
    "environment")
endif()
set(peri_msvc_include_dirs crt/include sdk/include/ucrt sdk/include/um sdk/include/shared)
set(peri_msvc_lib_dirs crt/lib/x86_64 sdk/lib/ucrt/x86_64 sdk/lib/um/x86_64)
peri_msvc_require(PERI_MSVC_SDK_DIR ${peri_msvc_include_dirs} ${peri_msvc_lib_dirs})

peri_msvc_setting(MSVC_REDIST_DIR "Visual C++ redistributable folder (VC/Redist/MSVC/<version>)"
  "${PERI_MSVC_SDK_DIR}/redist")
if(NOT MSVC_REDIST_DIR STREQUAL "")
  peri_msvc_require(MSVC_REDIST_DIR
    x64/Microsoft.VC143.CRT debug_nonredist/x64/Microsoft.VC143.DebugCRT)
endif()

peri_msvc_setting(PERI_MSVC_DEBUG_RUNTIME_DIR "Folder of the Debug runtime DLLs, for Wine"
  "${PERI_MSVC_SDK_DIR}/bin/x86_64")
if(NOT PERI_MSVC_DEBUG_RUNTIME_DIR STREQUAL "")
  peri_msvc_require(PERI_MSVC_DEBUG_RUNTIME_DIR)
endif()

# The Visual C++ release the folder's headers are told (_MSC_VER), that of
# its CRT: clang-cl 14 would say 19.20 (Visual Studio 2019's first).
if(NOT DEFINED PERI_MSVC_VERSION)
  set(PERI_MSVC_VERSION 19.34 CACHE STRING "MSVC version clang-cl stands for (_MSC_VER)")
endif()

# The tools of one LLVM: the clang-cl found first, the others beside it.
find_program(PERI_CLANG_CL NAMES clang-cl clang-cl-19 clang-cl-18 clang-cl-17 clang-cl-16
  clang-cl-15 clang-cl-14 HINTS /usr/lib/llvm-19/bin /usr/lib/llvm-18/bin /usr/lib/llvm-17/bin
  /usr/lib/llvm-16/bin /usr/lib/llvm-15/bin /usr/lib/llvm-14/bin)
if(NOT PERI_CLANG_CL)
  message(FATAL_ERROR "clang-cl is not found: Debian's package clang-tools brings it; from a "
    "clone of the connector, bash scripts/install-deps.sh --all installs it with lld, llvm and "
    "Wine")
endif()
file(REAL_PATH "${PERI_CLANG_CL}" peri_llvm_bin)
get_filename_component(peri_llvm_bin "${peri_llvm_bin}" DIRECTORY)
foreach(tool lld-link llvm-lib llvm-rc llvm-mt)
  string(TOUPPER "PERI_${tool}" var)
  string(REPLACE "-" "_" var "${var}")
  find_program(${var} NAMES ${tool} HINTS "${peri_llvm_bin}" NO_DEFAULT_PATH)
  find_program(${var} NAMES ${tool})
  if(NOT ${var})
    message(FATAL_ERROR "${tool} is not found beside ${PERI_CLANG_CL} "
      "(Debian's packages lld and llvm; bash scripts/install-deps.sh --all installs them)")
  endif()
endforeach()

set(CMAKE_C_COMPILER "${PERI_CLANG_CL}")
set(CMAKE_CXX_COMPILER "${PERI_CLANG_CL}")
set(CMAKE_C_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_LINKER "${PERI_LLD_LINK}")
set(CMAKE_AR "${PERI_LLVM_LIB}")
set(CMAKE_RC_COMPILER "${PERI_LLVM_RC}")
set(CMAKE_MT "${PERI_LLVM_MT}")

# The folder's headers as system headers (/imsvc), the host's never (/X:
# no INCLUDE from the environment); its libraries by /libpath:.
set(peri_msvc_flags "/X -fms-compatibility-version=${PERI_MSVC_VERSION}")
foreach(dir IN LISTS peri_msvc_include_dirs)
  string(APPEND peri_msvc_flags " /imsvc${PERI_MSVC_SDK_DIR}/${dir}")
endforeach()
set(CMAKE_C_FLAGS_INIT "${peri_msvc_flags}")
set(CMAKE_CXX_FLAGS_INIT "${peri_msvc_flags}")
set(CMAKE_RC_FLAGS_INIT "")
foreach(dir sdk/include/um sdk/include/shared sdk/include/ucrt)
  string(APPEND CMAKE_RC_FLAGS_INIT " -I${PERI_MSVC_SDK_DIR}/${dir}")
endforeach()
set(peri_msvc_link_flags "")
foreach(dir IN LISTS peri_msvc_lib_dirs)
  string(APPEND peri_msvc_link_flags " /libpath:${PERI_MSVC_SDK_DIR}/${dir}")
endforeach()
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "${peri_msvc_link_flags}")
endforeach()

# Libraries, headers and packages come from the folder and from the prefixes
# named in CMAKE_PREFIX_PATH (the variable or the environment's), which hold
# Windows builds, never from the build machine's /usr.
string(REPLACE ":" ";" peri_env_prefix_path "$ENV{CMAKE_PREFIX_PATH}")
set(CMAKE_FIND_ROOT_PATH "${PERI_MSVC_SDK_DIR}" ${CMAKE_PREFIX_PATH} ${peri_env_prefix_path})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the Windows programs through Wine, whose builtin DLLs stand in
# for the release runtime; the Debug runtime's come from its folder.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
if(NOT PERI_MSVC_DEBUG_RUNTIME_DIR STREQUAL "")
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND}" -E env
    "WINEPATH=Z:${PERI_MSVC_DEBUG_RUNTIME_DIR}" "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
endif()
