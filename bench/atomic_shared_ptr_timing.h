// The std::atomic<std::shared_ptr> case of peri_timing, compiled as C++20 on
// its own.
#ifndef PERI_ATOMIC_SHARED_PTR_TIMING_H
#define PERI_ATOMIC_SHARED_PTR_TIMING_H

#include <cstdint>

namespace peri_timing {

struct AtomicTiming {
  void (*set_up)();
  void (*run)(std::int64_t iterations);
  void (*tear_down)();
};

// The case's functions; all null when the standard library lacks
// std::atomic<std::shared_ptr> (__cpp_lib_atomic_shared_ptr).
AtomicTiming AtomicSharedPtrTiming();

}  // namespace peri_timing

#endif  // PERI_ATOMIC_SHARED_PTR_TIMING_H
