# Turns peri_bench's JSON output (--benchmark_format=json) into the README's
# Markdown table: per case and thread count, the time per operation as each
# calling thread sees it and its ratio to the bare std::shared_ptr copy at the
# same thread count; then, per thread count, whether the connector (checking
# on) meets the goals. Uses the medians when the run has repetitions.
#
# Google Benchmark reports a case on N threads as the wall time divided by the
# operations of all N threads; multiplied by N, that is the time one thread
# takes per operation of its own.

function flush_entry() {
  if (run_name != "" && time_unit != "") {
    kind = (run_type == "aggregate") ? aggregate : "iteration"
    if (kind == "median" || kind == "iteration") {
      name = run_name
      sub(/\/real_time/, "", name)
      sub(/\/threads:[0-9]+$/, "", name)
      key = kind SUBSEP name SUBSEP threads
      if (!(key in ns)) {
        ns[key] = real_time * threads * scale[time_unit]
        if (!((kind SUBSEP name) in seen)) {
          seen[kind SUBSEP name] = 1
          order[kind, ++count[kind]] = name
        }
        have[kind] = 1
      }
    }
  }
  run_name = run_type = aggregate = time_unit = ""
  threads = 1
}

function value(line) {
  sub(/^[^:]*: */, "", line)
  sub(/,$/, "", line)
  gsub(/"/, "", line)
  return line
}

BEGIN {
  scale["ns"] = 1; scale["us"] = 1e3; scale["ms"] = 1e6; scale["s"] = 1e9
  split("1 2 4 8", thread_counts, " ")
  # Rows in this order; cases not listed follow in the order they appear.
  listed = split("connector_get/checking_on connector_get/checking_off shared_ptr_copy " \
                 "local_function_copy library_function_copy " \
                 "atomic_shared_ptr_load mutex_copy connector_set_clear shared_ptr_assign_reset",
                 row_order, " ")
  floor = "shared_ptr_copy"
  threads = 1
}

/^ *"run_name":/ { run_name = value($0) }
/^ *"run_type":/ { run_type = value($0) }
/^ *"aggregate_name":/ { aggregate = value($0) }
/^ *"threads":/ { threads = value($0) + 0 }
/^ *"real_time":/ { real_time = value($0) + 0 }
/^ *"time_unit":/ { time_unit = value($0) }
/^ *}/ { flush_entry() }

function cell(kind, name, t,    key, base) {
  key = kind SUBSEP name SUBSEP t
  if (!(key in ns)) return "—"
  base = kind SUBSEP floor SUBSEP t
  if (!(base in ns)) return sprintf("%.1f ns", ns[key])
  return sprintf("%.1f ns (%.2f)", ns[key], ns[key] / ns[base])
}

END {
  kind = ("median" in have) ? "median" : "iteration"
  print "| Case | 1 thread | 2 threads | 4 threads | 8 threads |"
  print "|---|---:|---:|---:|---:|"
  rows = 0
  for (i = 1; i <= listed; ++i)
    if ((kind SUBSEP row_order[i]) in seen) rows_list[++rows] = row_order[i]
  for (i = 1; i <= count[kind]; ++i) {
    name = order[kind, i]
    known = 0
    for (r = 1; r <= listed; ++r) if (row_order[r] == name) known = 1
    if (!known) rows_list[++rows] = name
  }
  for (i = 1; i <= rows; ++i) {
    name = rows_list[i]
    line = "| `" name "`"
    for (j = 1; j <= 4; ++j) line = line " | " cell(kind, name, thread_counts[j])
    print line " |"
  }
  print ""
  get = "connector_get/checking_on"
  for (j = 1; j <= 4; ++j) {
    t = thread_counts[j]
    g = kind SUBSEP get SUBSEP t
    f = kind SUBSEP floor SUBSEP t
    if (!(g in ns) || !(f in ns)) continue
    verdict = sprintf("%d thread%s: Get/floor %.3f (goal <= 1.05: %s)", t, t == 1 ? "" : "s",
                      ns[g] / ns[f], ns[g] <= 1.05 * ns[f] ? "met" : "missed")
    split("atomic_shared_ptr_load mutex_copy", rivals, " ")
    for (r = 1; r <= 2; ++r) {
      a = kind SUBSEP rivals[r] SUBSEP t
      if (a in ns) verdict = verdict sprintf("; beats %s: %s", rivals[r], ns[g] < ns[a] ? "yes" : "no")
    }
    print "- " verdict
  }
}
