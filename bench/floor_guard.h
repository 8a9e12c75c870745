// A guard that does only what a contract guard must: its constructor reads
// the switch into `active` (one relaxed load), its destructor does nothing.
// Both are out of line in a shared library of their own, as the connector
// meets DbC's: the two calls that the design adds to the export floor. Fail
// is the failure routine, as the connector meets Assertion::fatal.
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

  // Never returns and may throw, as Assertion::fatal: a check that calls it
  // gets the code the connector's checks get.
  [[noreturn]] PERI_BENCH_GUARD_EXPORT static void Fail(const char* component, const char* file,
                                                        const char* function, int line,
                                                        const char* message);

  bool active;
};

}  // namespace peri_bench

#endif  // PERI_BENCH_FLOOR_GUARD_H
