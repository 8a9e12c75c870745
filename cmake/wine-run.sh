#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine (Debian's wine64):
#
#   cmake/wine-run.sh [--no-mingw-runtime] PROGRAM.exe [ARGUMENT...]
#
# By default the MinGW-w64 runtime DLLs the program links dynamically
# (libstdc++, libgcc, winpthread) are found in the toolchain's own folders,
# which are put on Wine's DLL search path (WINEPATH). With
# --no-mingw-runtime, or without MinGW-w64, nothing is added: the program must find every DLL beside
# itself or on the WINEPATH given, as it would on a Windows machine without
# MinGW. Wine keeps its state in a prefix of its own (WINEPREFIX, by default
# under the temporary directory), made on the first run, under a lock, so
# that programs started in parallel do not race to create it.
#
# A program that Windows cannot load because a DLL it imports is missing
# (beside it, on the WINEPATH or in the system) fails at once: the runner
# names the missing DLL and what needs it, from Wine's loader messages (the
# err:module channel, kept out of the program's own stderr), and exits with
# Wine's code for it, 53 (the low byte of STATUS_DLL_NOT_FOUND). A program
# that Windows could not load is never started again.
#
# Wine itself now and then fails to start a program: the client loses its
# connection to the server ("wine client error"), or the process ends before
# it prints anything. Such a start is retried, twice at most, with a note on
# stderr; a program that runs and fails, or that lacks a DLL, is never run
# again.
#
# The child that a GoogleTest death test starts (the program again, through
# CreateProcess) meets the same failures, about once in a few thousand
# starts. GoogleTest then aborts the parent (exit code 3) inside the test,
# and its message goes to the stderr it is capturing for the child, so
# nothing reaches stderr. A run that ends that way, with a test begun and not
# finished, is started again too.
set -euo pipefail
if [[ ${1:-} == --no-mingw-runtime ]]; then
  shift
elif command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  runtime_dirs="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)") /usr/x86_64-w64-mingw32/lib"
  for dir in $runtime_dirs; do
    WINEPATH="${WINEPATH:+$WINEPATH;}Z:${dir//\//\\}"
  done
fi
if (($# == 0)); then
  echo "usage: $0 [--no-mingw-runtime] PROGRAM.exe [ARGUMENT...]" >&2
  exit 2
fi
export WINEPATH="${WINEPATH:-}"
# Wine's loader errors only (a missing DLL), kept apart from the program's
# output below.
export WINEDEBUG="${WINEDEBUG:--all,err+module}"
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/peri-connector-wine}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [[ -x /usr/lib/wine/wine64 ]]; then
  wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
elif command -v wine64 >/dev/null; then
  wine=wine64 wineserver=wineserver
else
  echo "wine-run.sh: Wine is not installed (on Debian: apt-get install wine64)" >&2
  exit 127
fi

if [[ ! -f $WINEPREFIX/system.reg ]]; then
  (
    flock 9
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
      "$wine" wineboot --init >/dev/null 2>&1
      "$wineserver" -w
    fi
  ) 9>"$WINEPREFIX.lock"
fi

# The program's output passes through as it runs, and a copy is kept to tell
# Wine's failure to start it from the program's own failure. The loader's
# messages ("0024:err:module:...") go to a file of their own.

# Whether GoogleTest's output shows a test begun ("[ RUN      ]") that
# neither passed, failed nor was skipped. A death test's child prints no such
# lines.
test_unfinished() {
  local begun ended
  begun=$(grep -c '^\[ RUN      \]' "$out/stdout" || true)
  ended=$(grep -c -e '^\[       OK \]' -e '^\[  FAILED  \]' -e '^\[  SKIPPED \]' "$out/stdout" || true)
  ((begun > ended))
}

# Whether Windows could not load the program: Wine's exit code for a
# missing DLL (53, the low byte of STATUS_DLL_NOT_FOUND), or a failure its
# loader reported. Names the missing DLLs, with what needs each (a DLL that
# was found but could not load its own imports is reported by Wine as not
# found too; it is left out, since it needs one of the missing ones), or
# else repeats the loader's messages.
loader_failed() {
  if ((status != 53)) && [[ ! -s $out/module ]]; then
    return 1
  fi
  if [[ -s $out/module ]]; then
    local named
    named=$(sed -n 's/.*import_dll Library \(.*\) (which is needed by L"\(.*\)") not found.*/\1\t\2/p' "$out/module" |
      awk -F '\t' -v program="$program" '
        { n = split($2, path, /\\+/); needer = path[n]; found[tolower(needer)] = 1; key = tolower($1)
          if ((key, tolower(needer)) in pair) next
          pair[key, tolower(needer)] = 1
          if (key in needs) needs[key] = needs[key] ", " needer
          else { order[++count] = key; name[key] = $1; needs[key] = needer } }
        END { for (i = 1; i <= count; i++) if (!(order[i] in found))
                printf "wine-run.sh: %s cannot start: %s is not found (needed by %s)\n",
                  program, name[order[i]], needs[order[i]] }')
    if [[ -n $named ]]; then
      echo "$named" >&2
    else
      echo "wine-run.sh: Windows could not load $program (exit code $status); Wine's loader said:" >&2
      cat "$out/module" >&2
    fi
  elif [[ ! -s $out/stdout && ! -s $out/stderr ]]; then
    echo "wine-run.sh: Windows could not load $program or a DLL it needs (exit code 53); run it with WINEDEBUG=err+module to see which" >&2
  fi
}

program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for attempt in 1 2 3; do
  {
    status=0
    exec 3> >(sed -u -e "/^[0-9a-f]*:err:module:/{w $out/module" -e 'd}' | tee "$out/stderr" >&2)
    copier=$!
    "$wine" "$@" 2>&3 3>&- || status=$?
    exec 3>&-
    wait "$copier"
    echo "$status" >"$out/status"
  } | tee "$out/stdout"
  status=$(<"$out/status")
  if ((status != 0)) && loader_failed; then
    break
  fi
  if ((status == 0)) || ((attempt == 3)); then
    break
  fi
  if grep -q -e '^wine client error' -e '^wine: ' "$out/stderr" ||
    [[ ! -s $out/stdout && ! -s $out/stderr ]]; then
    echo "wine-run.sh: Wine did not start $1 (exit code $status, attempt $attempt of 3); starting it again" >&2
  elif ((status == 3)) && [[ ! -s $out/stderr ]] && test_unfinished; then
    echo "wine-run.sh: $1 aborted inside a test with nothing on stderr, as GoogleTest does when Wine fails to start a death test's child (attempt $attempt of 3); starting it again" >&2
  else
    break
  fi
done
exit "$status"
