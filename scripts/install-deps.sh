#!/usr/bin/env bash
# Installs, from Debian's packages, whatever this machine lacks to build and
# test the project. Packages already present are left alone.
#
#   bash scripts/install-deps.sh          # build, test and run the demo with GCC
#   bash scripts/install-deps.sh --all    # every configuration CI runs
set -euo pipefail

packages=(cmake ninja-build g++ binutils libgtest-dev pkgconf abigail-tools git)
if [[ "${1:-}" == "--all" ]]; then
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
