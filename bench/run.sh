#!/usr/bin/env bash
# The figures in bench/README.md, reproduced: configures and builds the
# `bench` preset (Release), runs every case with repetitions in random order,
# and prints the table (medians) with the machine it ran on. Extra arguments go
# to peri_bench, after the defaults, e.g. --benchmark_repetitions=3.
#
#   bash bench/run.sh
#
# The raw results are kept in build/bench/results.json.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
results=build/bench/results.json
build/bench/bin/peri_bench \
  --benchmark_repetitions=20 \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.25 \
  --benchmark_report_aggregates_only=true \
  --benchmark_format=json \
  "$@" >"$results"

model=$(LC_ALL=C lscpu | sed -n 's/^Model name: *//p' | head -n1)
echo "Machine: ${model:-unknown CPU}, $(nproc) CPUs online; $(uname -sr);" \
  "$(c++ --version | head -n1); Google Benchmark" \
  "$(dpkg-query -W -f='${Version}' libbenchmark-dev 2>/dev/null || echo '?')."
echo
python3 bench/table.py "$results"
