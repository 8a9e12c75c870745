#!/bin/sh
# Runs a cross-built Windows program under Wine, finding the MinGW runtime
# DLLs the program links dynamically. Keeps Wine's own state in a prefix of
# its own (WINEPREFIX, default: under the system's temporary directory).
set -e
runtime_dirs="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
runtime_dirs="$runtime_dirs;/usr/x86_64-w64-mingw32/lib"
for dir in $(echo "$runtime_dirs" | tr ';' ' '); do
  WINEPATH="${WINEPATH:+$WINEPATH;}Z:$(echo "$dir" | tr '/' '\\')"
done
export WINEPATH
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/peri-connector-wine}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ -x /usr/lib/wine/wine64 ]; then wine=/usr/lib/wine/wine64; else wine=wine64; fi
exec "$wine" "$@"
