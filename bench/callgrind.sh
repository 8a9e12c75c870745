#!/usr/bin/env bash
# Counts, with Valgrind's callgrind, the instructions each benchmark case
# executes per operation, and how many of them are atomic read-modify-write
# instructions (lock-prefixed, or xchg with memory). Unlike times, the counts
# do not depend on the machine's load: a change in the library's own cost
# shows up here exactly.
#
#   bash bench/callgrind.sh [CASE_REGEX]
#
# Configures and builds the `bench` preset, then runs each case of
# peri_timing on one thread under callgrind twice, for N1 and N2 iterations
# (--case=NAME --iterations=N), collecting inside its Counted() function
# only. The difference of the two runs divided by N2 - N1 is the exact cost
# of one iteration of the case's loop: the operation plus the loop's own
# counter (two instructions). Fixed costs (the first call's symbol binding)
# cancel.
#
# Environment: PERI_CALLGRIND_N1 / PERI_CALLGRIND_N2 (default 100000 / 200000),
# PERI_CALLGRIND_BREAKDOWN=0 to skip the per-function breakdown, PERI_TIMING
# to count a peri_timing already built (the bench.callgrind test does).
set -euo pipefail
cd "$(dirname "$0")/.."

filter=${1:-.}
n1=${PERI_CALLGRIND_N1:-100000}
n2=${PERI_CALLGRIND_N2:-200000}
breakdown=${PERI_CALLGRIND_BREAKDOWN:-1}

command -v valgrind >/dev/null || { echo "callgrind.sh: valgrind is not installed" >&2; exit 1; }
if [[ -n ${PERI_TIMING:-} ]]; then
  program=$PERI_TIMING
else
  cmake --preset bench >/dev/null
  cmake --build --preset bench >/dev/null
  program=build/bench/bin/peri_timing
fi
work=$(dirname "$program")/callgrind
mkdir -p "$work"

# Self cost per instruction from a callgrind dump made with --dump-instr=yes
# --compress-pos=no --compress-strings=no, as "object<TAB>address<TAB>function
# <TAB>count" lines. The cost line after a calls= line is the call's inclusive
# cost and is skipped.
self_costs() {
  awk -v OFS='\t' '
    /^ob=/ { ob = substr($0, 4); next }
    /^fn=/ { fn = substr($0, 4); next }
    /^calls=/ { skip = 1; next }
    /^0x[0-9a-f]+ / {
      if (skip) { skip = 0; next }
      cost[ob OFS $1 OFS fn] += $3
    }
    END { for (key in cost) print key, cost[key] }' "$1"
}

# Addresses of the atomic read-modify-write instructions of an object file.
atomic_addresses() {
  objdump -d --no-show-raw-insn "$1" |
    awk -F'\t' '$1 ~ /^ *[0-9a-f]+:$/ && ($2 ~ /^lock / || $2 ~ /^xchg .*\(/) {
      address = $1; sub(/^ */, "", address); sub(/:$/, "", address); print "0x" address }'
}

run() {  # run CASE ITERATIONS OUT
  valgrind --tool=callgrind --dump-instr=yes --compress-pos=no --compress-strings=no \
    "--toggle-collect=*Counted*" "--callgrind-out-file=$3" \
    "$program" "--case=$1" "--iterations=$2" >/dev/null 2>&1
}

echo "Instructions per operation (callgrind, one thread; includes the loop's 2-instruction counter):"
echo
echo "| Case | Instructions | Atomic RMW instructions |"
echo "|---|---:|---:|"
breakdowns=()
for name in $("$program" --list); do
  [[ $name =~ $filter ]] || continue
  stem="$work/${name//\//_}"
  run "$name" "$n1" "$stem.n1.out"
  run "$name" "$n2" "$stem.n2.out"
  self_costs "$stem.n1.out" | sed 's/^/1\t/' >"$stem.costs"
  self_costs "$stem.n2.out" | sed 's/^/2\t/' >>"$stem.costs"
  # Per (object, address, function): the count difference between the runs.
  awk -F'\t' -v OFS='\t' '{ key = $2 OFS $3 OFS $4; d[key] += ($1 == 2 ? $5 : -$5) }
    END { for (key in d) if (d[key] != 0) print key, d[key] }' "$stem.costs" >"$stem.diff"
  : >"$stem.atomic"
  for object in $(cut -f1 "$stem.diff" | sort -u); do
    atomic_addresses "$object" | sed "s|^|$object\t|" >>"$stem.atomic"
  done
  read -r instructions atomics < <(awk -F'\t' -v span=$((n2 - n1)) '
    FNR == NR { atomic[$1 "\t" $2] = 1; next }
    { total += $4; if (($1 "\t" $2) in atomic) rmw += $4 }
    function show(x) { return x == int(x) ? sprintf("%d", x) : sprintf("%.2f", x) }
    END { print show(total / span), show(rmw / span) }' "$stem.atomic" "$stem.diff")
  echo "| $name | $instructions | $atomics |"
  if [[ $breakdown != 0 && ($name == get/* || $name == design_floor) ]]; then
    breakdowns+=("$name:$stem.diff")
  fi
done

for entry in "${breakdowns[@]}"; do
  name=${entry%%:*}
  diff=${entry#*:}
  echo
  echo "$name, by function (calls through the PLT are counted in the caller):"
  echo
  echo "| Function | Object | Instructions |"
  echo "|---|---|---:|"
  awk -F'\t' -v OFS='\t' -v span=$((n2 - n1)) '{ by[$3 OFS $1] += $4 }
    END { for (key in by) { split(key, part, OFS); n = split(part[2], path, "/")
          x = by[key] / span; shown = (x == int(x)) ? sprintf("%d", x) : sprintf("%.2f", x)
          printf "%.2f\t| `%s` | %s | %s |\n", x, part[1], path[n], shown } }' \
    "$diff" | sort -t$'\t' -k1,1nr | cut -f2
done
