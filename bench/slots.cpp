// Compiled as C++20, for std::atomic<std::shared_ptr>.
#include "slots.h"

#include <atomic>
#include <mutex>

#include "floor_guard.h"

namespace peri_bench::slots {
namespace {

// Each slot on a cache line of its own, built like the connector's:
// constant-initialised, internal.
struct alignas(64) PlainSlot {
  Handle handle;
};
struct alignas(64) MutexSlot {
  std::mutex mutex;
  Handle handle;
};
PlainSlot plain;
PlainSlot guarded;
MutexSlot locked;
#if defined(__cpp_lib_atomic_shared_ptr)
struct alignas(64) AtomicSlot {
  std::atomic<Handle> handle;
};
AtomicSlot atomic;
#endif

}  // namespace

void Fill(const Handle& handle) {
  plain.handle = handle;
  guarded.handle = handle;
  const std::lock_guard<std::mutex> lock(locked.mutex);
  locked.handle = handle;
#if defined(__cpp_lib_atomic_shared_ptr)
  atomic.handle.store(handle);
#endif
}

Handle PlainGet() { return plain.handle; }

Handle GuardedGet() {
  {
    const FloorGuard guard;
    if (guard.active && guarded.handle == nullptr) {
      // Get's failure shape: an out-of-line call that never returns and may
      // throw, so that the compiler frames this function as it frames Get
      // (a call that cannot throw, such as std::abort(), lets clang-cl's /GS
      // give it a stack cookie that Get lacks).
      FloorGuard::Fail("pre-condition failure: ", "guarded.handle != nullptr",
                       "peri_bench::slots::GuardedGet", __LINE__);
    }
  }
  return guarded.handle;
}

Handle MutexGet() {
  const std::lock_guard<std::mutex> lock(locked.mutex);
  return locked.handle;
}

#if defined(__cpp_lib_atomic_shared_ptr)
bool AtomicAvailable() { return true; }
Handle AtomicGet() { return atomic.handle.load(); }
#else
bool AtomicAvailable() { return false; }
Handle AtomicGet() { return nullptr; }
#endif

}  // namespace peri_bench::slots
