#!/bin/sh
# Runs a cross-built Windows program under Wine, finding the MinGW runtime
# DLLs the program links dynamically. Wine keeps its state in a prefix of its
# own (WINEPREFIX, by default under the temporary directory), made once, under
# a lock, so that programs started in parallel do not race to create it.
set -e
runtime_dirs="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)") /usr/x86_64-w64-mingw32/lib"
for dir in $runtime_dirs; do
  WINEPATH="${WINEPATH:+$WINEPATH;}Z:$(echo "$dir" | tr '/' '\\')"
done
export WINEPATH
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/peri-connector-wine}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ -x /usr/lib/wine/wine64 ]; then
  wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
else
  wine=wine64 wineserver=wineserver
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$wine" wineboot --init >/dev/null 2>&1
      "$wineserver" -w
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
