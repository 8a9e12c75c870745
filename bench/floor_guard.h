// A guard that does only what a contract guard must: its constructor reads
// the switch into `active` (one relaxed load), its destructor does nothing.
// Both are out of line in a shared library of their own, as the connector
// meets DbC's: the two calls that the design adds to the export floor. Fail
// is the call a failed check makes, out of line as the connector's is.
#ifndef PERI_BENCH_FLOOR_GUARD_H
#define PERI_BENCH_FLOOR_GUARD_H

#include <peri_bench_guard_export.h>

namespace peri_bench {

class FloorGuard {
 public:
  PERI_BENCH_GUARD_EXPORT FloorGuard() noexcept;
  // Out of line, like DbC's, though it does nothing.
  PERI_BENCH_GUARD_EXPORT ~FloorGuard();  // NOLINT(performance-trivially-destructible)

  FloorGuard(const FloorGuard&) = delete;
  FloorGuard& operator=(const FloorGuard&) = delete;
  FloorGuard(FloorGuard&&) = delete;
  FloorGuard& operator=(FloorGuard&&) = delete;

  // Never returns and may throw: the connector's checks fail by such a call
  // (with these arguments), which builds the message and reports it.
  [[noreturn]] PERI_BENCH_GUARD_EXPORT static void Fail(const char* failure_kind,
                                                        const char* condition,
                                                        const char* function_name, int line);

  bool active;
};

}  // namespace peri_bench

#endif  // PERI_BENCH_FLOOR_GUARD_H
