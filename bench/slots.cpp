// Compiled as C++20, for std::atomic<std::shared_ptr>.
#include "slots.h"

#include <atomic>
#include <mutex>
#include <string>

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

// GetIPeriRemInfo's failure path: out of line, never returning, the message
// built only once a check has failed. A floor that failed by std::abort()
// instead would let a compiler give it less code than Get has (or more: a
// stack cookie where Get has none).
[[noreturn]] void Fail(const char* failure_kind, const char* condition, const char* function_name,
                       int line) {
  std::string message(failure_kind);
  message += condition;
  FloorGuard::Fail("BENCH", "bench/slots.cpp", function_name, line, message.c_str());
}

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
  constexpr const char* function_name = "peri_bench::slots::GuardedGet";
  {
    const FloorGuard guard;
    if (guard.active && guarded.handle == nullptr) {
      Fail("pre-condition failure: ", "guarded.handle != nullptr", function_name, __LINE__);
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
