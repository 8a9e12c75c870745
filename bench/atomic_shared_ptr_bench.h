// The std::atomic<std::shared_ptr> case, compiled as C++20 on its own.
#ifndef PERI_ATOMIC_SHARED_PTR_BENCH_H
#define PERI_ATOMIC_SHARED_PTR_BENCH_H

#include <benchmark/benchmark.h>

namespace peri_bench {

struct AtomicCase {
  void (*run)(benchmark::State&);
  void (*set_up)(const benchmark::State&);
  void (*tear_down)(const benchmark::State&);
};

// The case's functions; all null when the standard library lacks
// std::atomic<std::shared_ptr> (__cpp_lib_atomic_shared_ptr), as libc++ 14
// does.
AtomicCase AtomicSharedPtrCase();

}  // namespace peri_bench

#endif  // PERI_ATOMIC_SHARED_PTR_BENCH_H
