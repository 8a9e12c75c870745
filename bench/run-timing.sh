#!/usr/bin/env bash
# The figures of peri_timing in bench/README.md, reproduced: builds the
# timing program natively (`bench` preset) or for Windows (`bench-mingw`
# preset, run under Wine), runs it, and prints the machine it ran on and its
# tables. Extra arguments go to peri_timing, e.g. --repetitions=5.
#
#   bash bench/run-timing.sh native
#   bash bench/run-timing.sh wine
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  native) preset=bench program=(build/bench/bin/peri_timing) ;;
  wine) preset=bench-mingw program=(bash cmake/wine-run.sh build/bench-mingw/bin/peri_timing.exe) ;;
  *)
    echo "usage: bash bench/run-timing.sh native|wine [peri_timing arguments]" >&2
    exit 1
    ;;
esac
shift

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" >/dev/null

model=$(LC_ALL=C lscpu | sed -n 's/^Model name: *//p' | head -n1)
if [[ $preset == bench ]]; then
  tools="$(c++ --version | head -n1)"
else
  tools="$(x86_64-w64-mingw32-g++-posix --version | head -n1), $(/usr/lib/wine/wine64 --version 2>/dev/null || wine64 --version)"
fi
echo "Machine: ${model:-unknown CPU}, $(nproc) CPUs online; $(uname -sr); $tools."
"${program[@]}" "$@"
