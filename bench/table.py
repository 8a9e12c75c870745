#!/usr/bin/env python3
"""Prints peri_bench's JSON results (--benchmark_format=json or
--benchmark_out=FILE) as a Markdown table: per case and thread count, the
time one thread takes per operation of its own and, in parentheses, its ratio
to the bare std::shared_ptr copy at the same thread count. Uses the median
aggregate when the run had repetitions.

Google Benchmark divides a case's wall time on N threads by the operations of
all N threads; multiplied by N, that is the time per operation of one thread.

    python3 bench/table.py results.json
"""
import json
import sys

FLOOR = "shared_ptr_copy"
THREADS = (1, 2, 4, 8)
SCALE = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def per_thread_ns(results):
    """{(case, threads): ns}, from the medians if any, else the single runs."""
    runs = results["benchmarks"]
    medians = [r for r in runs if r.get("aggregate_name") == "median"]
    chosen = medians or [r for r in runs if r.get("run_type", "iteration") == "iteration"]
    times = {}
    for run in chosen:
        case = run["run_name"].replace("/real_time", "").split("/threads:")[0]
        threads = run.get("threads", 1)
        times.setdefault((case, threads),
                         run["real_time"] * threads * SCALE[run["time_unit"]])
    return times


def main(path):
    with open(path, encoding="utf-8") as source:
        times = per_thread_ns(json.load(source))
    cases = list(dict.fromkeys(case for case, _ in times))
    print("| Case | " + " | ".join(f"{t} thread{'s' if t > 1 else ''}" for t in THREADS) + " |")
    print("|---|" + "---:|" * len(THREADS))
    for case in cases:
        cells = []
        for threads in THREADS:
            ns = times.get((case, threads))
            floor = times.get((FLOOR, threads))
            if ns is None:
                cells.append("—")
            elif floor:
                cells.append(f"{ns:.1f} ns ({ns / floor:.2f})")
            else:
                cells.append(f"{ns:.1f} ns")
        print(f"| `{case}` | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: table.py RESULTS.json")
    main(sys.argv[1])
