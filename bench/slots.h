// The cases that sit behind a shared-library call, as GetIPeriRemInfo does:
// each returns a copy of a std::shared_ptr from a slot of this library.
#ifndef PERI_BENCH_SLOTS_H
#define PERI_BENCH_SLOTS_H

#include <memory>

#include <i_peri_rem_info.h>
#include <peri_bench_slots_export.h>

namespace peri_bench::slots {

using Handle = std::shared_ptr<vek::ctlrsvc::peripherals::IPeriRemInfo>;

// Puts `handle` into every slot (null empties them). Not while a Get runs.
PERI_BENCH_SLOTS_EXPORT void Fill(const Handle& handle);

// The bare copy: the floor for any exported operation that returns a handle.
PERI_BENCH_SLOTS_EXPORT Handle PlainGet();
// GetIPeriRemInfo's shape with a guard that only does its job (floor_guard.h):
// the floor the design sets.
PERI_BENCH_SLOTS_EXPORT Handle GuardedGet();
// The copy under a std::mutex.
PERI_BENCH_SLOTS_EXPORT Handle MutexGet();
// load() from a std::atomic<std::shared_ptr> (C++20), where the standard
// library has it (AtomicAvailable()).
PERI_BENCH_SLOTS_EXPORT bool AtomicAvailable();
PERI_BENCH_SLOTS_EXPORT Handle AtomicGet();

}  // namespace peri_bench::slots

#endif  // PERI_BENCH_SLOTS_H
