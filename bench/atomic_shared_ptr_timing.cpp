// Load and drop from a std::atomic<std::shared_ptr>, for peri_timing. This
// file alone is compiled as C++20.
#include "atomic_shared_ptr_timing.h"

#include <atomic>
#include <memory>

#include "bench_support.h"

namespace peri_timing {

#if defined(__cpp_lib_atomic_shared_ptr)
namespace {

using peri_bench::Handle;

struct alignas(64) AtomicSlot {
  std::atomic<Handle> handle;
};
AtomicSlot atomic_slot;

void SetUp() { atomic_slot.handle.store(peri_bench::MakeHandle()); }
void TearDown() { atomic_slot.handle.store(nullptr); }

void Run(std::int64_t iterations) {
  for (std::int64_t i = 0; i < iterations; ++i) {
    Handle handle = atomic_slot.handle.load();
    peri_bench::Keep(handle);
  }
}

}  // namespace

AtomicTiming AtomicSharedPtrTiming() { return {SetUp, Run, TearDown}; }
#else
AtomicTiming AtomicSharedPtrTiming() { return {nullptr, nullptr, nullptr}; }
#endif

}  // namespace peri_timing
