#!/usr/bin/env bash
# CI: builds the benchmark in the `bench` preset and runs every case once,
# briefly, to catch breakage; then the instruction count, with few
# iterations. Asserts no timing.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench
cmake --build --preset bench
results=build/bench/smoke.json
build/bench/bin/peri_bench --benchmark_min_time=0.001 --benchmark_format=json >"$results"
awk -f bench/table.awk "$results"
PERI_CALLGRIND_N1=1000 PERI_CALLGRIND_N2=2000 PERI_CALLGRIND_BREAKDOWN=0 bash bench/callgrind.sh
