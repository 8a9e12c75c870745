#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine lacks to build and
# test the project. Packages already present are left alone. An argument it
# does not know is refused before anything is looked up: a misspelt --all
# would otherwise skip MinGW-w64 and Wine without a word.
set -euo pipefail

usage() {
  cat <<'USAGE'
usage: bash scripts/install-deps.sh [--all | --help]
  (none)  what the default preset needs: build, test and run the demo with GCC
  --all   what every configuration CI runs needs as well: Clang with libc++,
          Valgrind, MinGW-w64 and Wine, the lint tools, Doxygen, the MSVC-ABI build
  --help  print this and exit
USAGE
}

all=false
for argument in "$@"; do
  case "$argument" in
    --all) all=true ;;
    --help | -h) usage; exit 0 ;;
    *)
      echo "install-deps: unknown argument: $argument" >&2
      usage >&2
      exit 2
      ;;
  esac
done

packages=(cmake ninja-build g++ binutils libgtest-dev pkgconf abigail-tools git)
if [[ "$all" == true ]]; then
  packages+=(
    clang libc++-dev libc++abi-dev          # Clang with libc++
    valgrind                                # memcheck
    g++-mingw-w64-x86-64-posix wine64       # Windows DLLs, tests under Wine
    unzip                                   # BUILDING.md unpacks the Windows ZIP
    gdb                                     # BUILDING.md reads a DLL's symbol file
    clang-format clang-tidy cppcheck        # the lint configuration
    doxygen                                 # the API docs
    clang-tools lld llvm                    # clang-cl, lld-link, llvm-lib/-rc/-mt: the MSVC ABI (cmake/clang-cl-x86_64.cmake)
    libwine-dev python3                     # the MSVC-ABI tool lays out a CRT and SDK folder (../shared/msvc-abi)
    xz-utils                                # the MSVC-ABI tool unpacks its STL archive (.tar.xz)
  )
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "install-deps: nothing to install"
  exit 0
fi

as_root() {
  if [[ "$(id -u)" == 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "install-deps: run as root, or install sudo, to install: ${missing[*]}" >&2
    exit 1
  fi
}
echo "install-deps: installing ${missing[*]}"
as_root apt-get update
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
