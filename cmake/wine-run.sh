#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine (Debian's wine64), once:
#
#   cmake/wine-run.sh [--no-mingw-runtime] PROGRAM.exe [ARGUMENT...]
#
# The MinGW-w64 runtime DLLs (libstdc++, libgcc, winpthread) are found in the
# toolchain's own folders, put on Wine's DLL search path after the WINEPATH
# given. With --no-mingw-runtime, or without MinGW-w64, nothing is added: the
# program must find every DLL beside itself or on the WINEPATH given, as on a
# Windows machine without MinGW. Wine itself makes its prefix (WINEPREFIX, by
# default ~/.wine) on the first start; ctest gives each build tree its own.
#
# winedbg.exe is disabled, so that an unhandled exception is not handed to
# Wine's automatic debugger (which can end the process with exit code 0):
# Wine names the exception ("wine: Unhandled page fault ...") and the process
# ends with its code, as on Windows (the exit status is the code's low byte:
# 5 for 0xC0000005). Wine's loader errors are shown: a missing DLL is named
# ("err:module:import_dll Library X.dll (which is needed by ...) not found")
# and the program ends with 53, the low byte of STATUS_DLL_NOT_FOUND.
set -euo pipefail
if [[ ${1:-} == --no-mingw-runtime ]]; then
  shift
elif command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  for dir in "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")" /usr/x86_64-w64-mingw32/lib; do
    WINEPATH="${WINEPATH:+$WINEPATH;}Z:${dir//\//\\}"
  done
fi
if (($# == 0)); then
  echo "usage: $0 [--no-mingw-runtime] PROGRAM.exe [ARGUMENT...]" >&2
  exit 2
fi
export WINEPATH="${WINEPATH:-}"
export WINEDEBUG="${WINEDEBUG:--all,err+module,err+virtual}"
# mscoree, mshtml: no Mono or Gecko installer when Wine makes a prefix.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Debian puts no wine64 on the PATH.
wine=/usr/lib/wine/wine64
if [[ ! -x $wine ]] && ! wine=$(command -v wine64); then
  echo "wine-run.sh: Wine is not installed (on Debian: apt-get install wine64)" >&2
  exit 127
fi
# Wine starts without address randomisation (setarch -R). Debian's wine64 has
# no preloader to reserve Wine's fixed address ranges before the kernel maps
# anything, and the kernel puts the process's heap at a random address up to
# 1 GB above the loader: now and then on the page Wine must map at 0x7ffe0000,
# and Wine ends with exit code 1 before the program runs (err+virtual names
# it: "failed to map the shared user data"). Without randomisation the heap
# begins beside the loader, far below that page. Every Wine process the
# program starts (CreateProcess, a death test's child) inherits the setting.
# A host that refuses it (a container's seccomp filter) runs Wine as it is.
if setarch -R true 2>/dev/null; then
  exec setarch -R "$wine" "$@"
fi
exec "$wine" "$@"
