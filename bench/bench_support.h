// What the benchmark, the timing program and the instruction counter share:
// the object the slots hold and the slots themselves, the switch of the process onto the C++
// runtime's multi-threaded path, and the barrier that keeps a fetched handle.
#ifndef PERI_BENCH_SUPPORT_H
#define PERI_BENCH_SUPPORT_H

#include <atomic>
#include <memory>
#include <mutex>

#include <i_peri_rem_info.h>

namespace peri_bench {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using Handle = std::shared_ptr<IPeriRemInfo>;

class BenchRemInfo final : public IPeriRemInfo {};

inline Handle MakeHandle() { return std::make_shared<BenchRemInfo>(); }

// The alternatives' slots, each on a cache line of its own, so that no case's
// writes land on another case's line.
struct alignas(64) BareSlot {
  Handle handle;
};
struct alignas(64) MutexSlot {
  std::mutex mutex;
  Handle handle;
};

// Keeps a fetched handle, and so its count updates, from being optimised
// away, without an instruction of its own: the handle counts as read and
// changed in memory, as benchmark::DoNotOptimize makes it for peri_bench.
inline void Keep(Handle& handle) {
#if defined(__GNUC__)
  asm volatile("" : "+m"(handle) : : "memory");
#else
  static_cast<void>(handle);
  std::atomic_signal_fence(std::memory_order_seq_cst);
#endif
}

// libstdc++ updates use counts with plain, non-atomic instructions while the
// process has only one thread: it asks glibc's __libc_single_threaded (glibc
// 2.32 and later; older ones answer through __gthread_active_p), which is
// true from program start until the first thread is created and never becomes
// true again. Google Benchmark runs a one-thread case on the calling thread,
// so without this the one-thread cases would measure the cheap path (and
// which path they measured would depend on whether a multi-threaded case had
// already run). Starts and joins one thread, then checks the flag; returns
// false if the process is still marked single-threaded.
bool EnterMultiThreadedPath();

}  // namespace peri_bench

#endif  // PERI_BENCH_SUPPORT_H
