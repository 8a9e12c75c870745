# Cross-build for 64-bit Windows with MinGW-w64 (Debian's POSIX-threads
# variant, g++-mingw-w64-x86-64-posix). Test programs run under Wine.
#
# Installed with a Windows tree (share/PeriConnector/), so that a project
# built against the tree or its ZIP needs nothing from this repository:
#
#   cmake -S <project> -B <build> -DCMAKE_TOOLCHAIN_FILE=<tree>/share/PeriConnector/mingw-w64-x86_64.cmake
#         -DCMAKE_PREFIX_PATH=<tree>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PERI_MINGW_TRIPLE x86_64-w64-mingw32)
# The compiler found here, so that a machine without it is told what to
# install, not only that a name is not on the PATH. (try_compile reads this
# file again, with the same PATH.)
find_program(PERI_MINGW_CXX NAMES ${PERI_MINGW_TRIPLE}-g++-posix)
if(NOT PERI_MINGW_CXX)
  message(FATAL_ERROR "${PERI_MINGW_TRIPLE}-g++-posix, the MinGW-w64 compiler of this "
    "toolchain file, is not on the PATH. Debian's package g++-mingw-w64-x86-64-posix "
    "brings it; from a clone of the connector, bash scripts/install-deps.sh --all "
    "installs it with Wine.")
endif()
set(CMAKE_C_COMPILER ${PERI_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER "${PERI_MINGW_CXX}")
set(CMAKE_RC_COMPILER ${PERI_MINGW_TRIPLE}-windres)

# Libraries, headers and packages come from the toolchain's own root, never
# from the build machine's /usr, and from the prefixes named in
# CMAKE_PREFIX_PATH (the variable or the environment's): those hold Windows
# builds (an installed or unpacked PeriConnector), so they are roots too and
# are searched as they are.
string(REPLACE ":" ";" PERI_ENV_PREFIX_PATH "$ENV{CMAKE_PREFIX_PATH}")
set(CMAKE_FIND_ROOT_PATH /usr/${PERI_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH} ${PERI_ENV_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the Windows programs through Wine, with the MinGW runtime DLLs
# (libstdc++, libgcc, winpthread) on its search path.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
