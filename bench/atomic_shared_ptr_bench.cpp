// Load and drop from a std::atomic<std::shared_ptr>, the C++20 alternative to
// the connector. This file alone is compiled as C++20.
#include "atomic_shared_ptr_bench.h"

#include <atomic>
#include <memory>

#include "bench_support.h"

namespace peri_bench {

#if defined(__cpp_lib_atomic_shared_ptr)
namespace {

struct alignas(64) AtomicSlot {
  std::atomic<Handle> handle;
};
AtomicSlot atomic_slot;

void SetUp(const benchmark::State&) { atomic_slot.handle.store(MakeHandle()); }
void TearDown(const benchmark::State&) { atomic_slot.handle.store(nullptr); }

void AtomicSharedPtrLoad(benchmark::State& state) {
  for (auto _ : state) {
    Handle handle = atomic_slot.handle.load();
    benchmark::DoNotOptimize(handle);
  }
}

}  // namespace

AtomicCase AtomicSharedPtrCase() { return {AtomicSharedPtrLoad, SetUp, TearDown}; }
#else
AtomicCase AtomicSharedPtrCase() { return {nullptr, nullptr, nullptr}; }
#endif

}  // namespace peri_bench
