// Cost of GetIPeriRemInfo, fetching a handle and dropping it, against what a
// user could write instead, at 1, 2, 4 and 8 threads:
//
//   connector_get/checking_on    Get and drop through the library, checks on
//   connector_get/checking_off   the same with checking switched off
//   shared_ptr_copy              copy and drop of a std::shared_ptr held in a
//                                static of this program: the floor
//   local_function_copy          the same copy, returned by a function of this
//                                program that is not inlined
//   library_function_copy        the same copy, returned by a function of
//                                another shared library, called through the
//                                PLT, without checks (plain_slot.cpp): the
//                                connector without its guard
//   atomic_shared_ptr_load       load and drop from a
//                                std::atomic<std::shared_ptr> (C++20; in
//                                atomic_shared_ptr_bench.cpp)
//   mutex_copy                   copy under a std::mutex, drop after unlock
//
// and, on one thread only (Set and Clear must not overlap any other call):
//
//   connector_set_clear          SetIPeriRemInfo then ClearIPeriRemInfo
//   shared_ptr_assign_reset      the same on a static std::shared_ptr
//
// Every case holds its own object and fills its slot in a Setup function,
// which Google Benchmark runs on the main thread before the measuring threads
// start; the timed loop holds the operation and nothing else.
// benchmark::DoNotOptimize keeps the fetched handle (and so its count
// updates) from being optimised away.
//
// Times are wall-clock (UseRealTime): a thread blocked on the mutex costs no
// CPU time but does delay its caller.
//
// With --peri_iterations=N every case runs once, on one thread, for exactly N
// iterations: callgrind.sh uses this to count instructions per operation.
//
// Every case takes the atomic path of the use-count updates: main starts and
// joins a thread before any case runs, and refuses to go on while the C++
// runtime would still take its single-threaded path (see bench_support.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include <benchmark/benchmark.h>

#include <peri_connector.h>
#include <vek_lang.h>

#include "atomic_shared_ptr_bench.h"
#include "bench_support.h"
#include "plain_slot.h"

namespace peri_bench {
namespace {

using vek::ctlrsvc::peripherals::PeriConnector;
using vek::lang::DbC;

BareSlot bare;
MutexSlot guarded;

struct alignas(64) SourceHandle {
  Handle handle;
};
SourceHandle source;

bool checking_before = true;

// ---- GetIPeriRemInfo

void StartConnector(bool checking) {
  checking_before = DbC::Checking();
  DbC::SetChecking(true);
  PeriConnector::SetIPeriRemInfo(MakeHandle());
  DbC::SetChecking(checking);
}

void SetUpCheckingOn(const benchmark::State&) { StartConnector(true); }
void SetUpCheckingOff(const benchmark::State&) { StartConnector(false); }

void TearDownConnector(const benchmark::State&) {
  DbC::SetChecking(true);
  PeriConnector::ClearIPeriRemInfo();
  DbC::SetChecking(checking_before);
}

void ConnectorGet(benchmark::State& state) {
  for (auto _ : state) {
    Handle handle = PeriConnector::GetIPeriRemInfo();
    benchmark::DoNotOptimize(handle);
  }
}

// ---- The floor: a bare copy of a std::shared_ptr

void SetUpBare(const benchmark::State&) { bare.handle = MakeHandle(); }
void TearDownBare(const benchmark::State&) { bare.handle.reset(); }

void SharedPtrCopy(benchmark::State& state) {
  for (auto _ : state) {
    Handle handle = bare.handle;
    benchmark::DoNotOptimize(handle);
  }
}

// ---- The floor's copy behind a call: of this program, or into another
// shared library. They split what the connector adds to the floor into the
// call through the dynamic linker's tables and the guard.

[[gnu::noinline]] Handle LocalGet() { return bare.handle; }

void LocalCopy(benchmark::State& state) {
  for (auto _ : state) {
    Handle handle = LocalGet();
    benchmark::DoNotOptimize(handle);
  }
}

void SetUpPlainSlot(const benchmark::State&) { plain_slot::Set(MakeHandle()); }
void TearDownPlainSlot(const benchmark::State&) { plain_slot::Set(nullptr); }

void LibraryCopy(benchmark::State& state) {
  for (auto _ : state) {
    Handle handle = plain_slot::Get();
    benchmark::DoNotOptimize(handle);
  }
}

// ---- A copy under a std::mutex

void SetUpMutex(const benchmark::State&) { guarded.handle = MakeHandle(); }
void TearDownMutex(const benchmark::State&) { guarded.handle.reset(); }

void MutexCopy(benchmark::State& state) {
  for (auto _ : state) {
    Handle handle;
    {
      const std::lock_guard<std::mutex> lock(guarded.mutex);
      handle = guarded.handle;
    }
    benchmark::DoNotOptimize(handle);
  }
}

// ---- Set plus Clear, one thread

void SetUpSource(const benchmark::State&) {
  checking_before = DbC::Checking();
  DbC::SetChecking(true);
  source.handle = MakeHandle();
}

void TearDownSource(const benchmark::State&) {
  source.handle.reset();
  DbC::SetChecking(checking_before);
}

void ConnectorSetClear(benchmark::State& state) {
  for (auto _ : state) {
    PeriConnector::SetIPeriRemInfo(source.handle);
    PeriConnector::ClearIPeriRemInfo();
  }
}

void SharedPtrAssignReset(benchmark::State& state) {
  for (auto _ : state) {
    bare.handle = source.handle;
    benchmark::ClobberMemory();  // no instruction; keeps the two steps apart
    bare.handle.reset();
  }
}

using Fixture = void (*)(const benchmark::State&);

// Fixed iteration count (--peri_iterations), or 0 for Google Benchmark's own.
std::int64_t fixed_iterations = 0;

benchmark::internal::Benchmark* Register(const char* name, void (*run)(benchmark::State&),
                                         Fixture set_up, Fixture tear_down) {
  benchmark::internal::Benchmark* bench =
      benchmark::RegisterBenchmark(name, run)->Setup(set_up)->Teardown(tear_down)->UseRealTime();
  if (fixed_iterations > 0) {
    bench->Iterations(fixed_iterations);
  }
  return bench;
}

void RegisterThreaded(const char* name, void (*run)(benchmark::State&), Fixture set_up,
                      Fixture tear_down) {
  benchmark::internal::Benchmark* bench = Register(name, run, set_up, tear_down);
  if (fixed_iterations > 0) {
    return;
  }
  bench->Threads(1)->Threads(2)->Threads(4)->Threads(8);
}

void RegisterAll() {
  RegisterThreaded("connector_get/checking_on", ConnectorGet, SetUpCheckingOn, TearDownConnector);
  RegisterThreaded("connector_get/checking_off", ConnectorGet, SetUpCheckingOff, TearDownConnector);
  RegisterThreaded("shared_ptr_copy", SharedPtrCopy, SetUpBare, TearDownBare);
  RegisterThreaded("local_function_copy", LocalCopy, SetUpBare, TearDownBare);
  RegisterThreaded("library_function_copy", LibraryCopy, SetUpPlainSlot, TearDownPlainSlot);
  if (const AtomicCase atomic = AtomicSharedPtrCase(); atomic.run != nullptr) {
    RegisterThreaded("atomic_shared_ptr_load", atomic.run, atomic.set_up, atomic.tear_down);
  }
  RegisterThreaded("mutex_copy", MutexCopy, SetUpMutex, TearDownMutex);
  Register("connector_set_clear", ConnectorSetClear, SetUpSource, TearDownSource);
  Register("shared_ptr_assign_reset", SharedPtrAssignReset, SetUpSource, TearDownSource);
}

// Takes --peri_iterations=N out of the arguments.
bool TakeOwnArguments(int& argc, char** argv) {
  constexpr const char* prefix = "--peri_iterations=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
      char* end = nullptr;
      fixed_iterations = std::strtoll(argv[i] + std::strlen(prefix), &end, 10);
      if (*end != '\0' || fixed_iterations <= 0) {
        std::fprintf(stderr, "peri_bench: bad %s\n", argv[i]);
        return false;
      }
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return true;
}

}  // namespace
}  // namespace peri_bench

int main(int argc, char** argv) {
  if (!peri_bench::TakeOwnArguments(argc, argv)) {
    return 1;
  }
  if (!peri_bench::EnterMultiThreadedPath()) {
    std::fputs(
        "peri_bench: the process is still marked single-threaded; the cases would not "
        "measure atomic use-count updates\n",
        stderr);
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  peri_bench::RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
