// The cost of GetIPeriRemInfo against the bare std::shared_ptr copy, timed
// with the standard library alone, for platforms that lack Google Benchmark
// (the MinGW-w64 build, run under Wine). Its cases mean what peri_bench's
// cases of the same names mean:
//
//   connector_get/checking_on    Get and drop through the library, checks on
//   shared_ptr_copy              copy and drop of a std::shared_ptr held in a
//                                static of this program: the floor
//   atomic_shared_ptr_load       load and drop from a
//                                std::atomic<std::shared_ptr> (C++20; in
//                                atomic_shared_ptr_timing.cpp)
//   mutex_copy                   copy under a std::mutex, drop after unlock
//
// Each case runs at 1, 2, 4 and 8 threads, all on the same slot. A phase
// starts the threads, lets them go at once and runs a fixed number of
// operations on each; its time is the wall time from the start until the
// last thread finishes, divided by the operations of one thread. Every
// (case, threads) pair is calibrated once to take about --phase-ms, then
// measured --repetitions times, all pairs in a new random order in each
// repetition. The table gives the medians and, in parentheses, their ratio
// to shared_ptr_copy at the same thread count; a second table the lowest and
// highest repetition.
//
//   peri_timing [--repetitions=N] [--phase-ms=N]
//
// As in peri_bench, a thread is started and joined before any case runs, so
// that every case takes the atomic path of the use-count updates.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <peri_connector.h>
#include <vek_lang.h>

#include "atomic_shared_ptr_timing.h"
#include "bench_support.h"

namespace peri_timing {
namespace {

using peri_bench::Handle;
using peri_bench::Keep;
using peri_bench::MakeHandle;
using vek::ctlrsvc::peripherals::PeriConnector;
using vek::lang::DbC;

using peri_bench::BareSlot;
using peri_bench::MutexSlot;
BareSlot bare;
MutexSlot guarded;

bool checking_before = true;

// ---- The cases: each fills its slot, runs its operation a given number of
// times on the calling thread, and empties its slot.

void SetUpConnector() {
  checking_before = DbC::Checking();
  DbC::SetChecking(true);
  PeriConnector::SetIPeriRemInfo(MakeHandle());
}

void TearDownConnector() {
  PeriConnector::ClearIPeriRemInfo();
  DbC::SetChecking(checking_before);
}

void ConnectorGet(std::int64_t iterations) {
  for (std::int64_t i = 0; i < iterations; ++i) {
    Handle handle = PeriConnector::GetIPeriRemInfo();
    Keep(handle);
  }
}

void SetUpBare() { bare.handle = MakeHandle(); }
void TearDownBare() { bare.handle.reset(); }

void SharedPtrCopy(std::int64_t iterations) {
  for (std::int64_t i = 0; i < iterations; ++i) {
    Handle handle = bare.handle;
    Keep(handle);
  }
}

void SetUpMutex() { guarded.handle = MakeHandle(); }
void TearDownMutex() { guarded.handle.reset(); }

void MutexCopy(std::int64_t iterations) {
  for (std::int64_t i = 0; i < iterations; ++i) {
    Handle handle;
    {
      const std::lock_guard<std::mutex> lock(guarded.mutex);
      handle = guarded.handle;
    }
    Keep(handle);
  }
}

struct Case {
  const char* name;
  void (*set_up)();
  void (*run)(std::int64_t iterations);
  void (*tear_down)();
};

constexpr const char* floor_name = "shared_ptr_copy";
constexpr std::array<int, 4> thread_counts = {1, 2, 4, 8};
constexpr std::size_t columns = thread_counts.size();

std::vector<Case> AllCases() {
  std::vector<Case> cases = {
      {"connector_get/checking_on", SetUpConnector, ConnectorGet, TearDownConnector},
      {floor_name, SetUpBare, SharedPtrCopy, TearDownBare},
  };
  if (const AtomicTiming atomic = AtomicSharedPtrTiming(); atomic.run != nullptr) {
    cases.push_back({"atomic_shared_ptr_load", atomic.set_up, atomic.run, atomic.tear_down});
  }
  cases.push_back({"mutex_copy", SetUpMutex, MutexCopy, TearDownMutex});
  return cases;
}

using Clock = std::chrono::steady_clock;

// One phase: `threads` threads run the case's operation `iterations` times
// each, released together. Returns nanoseconds per operation of one thread:
// from the release until the last thread is done, over `iterations`.
double Phase(const Case& timed, int threads, std::int64_t iterations) {
  timed.set_up();
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::atomic<int> done{0};
  Clock::time_point last;  // written by the last thread done, read after the joins
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(threads));
  for (int i = 0; i < threads; ++i) {
    pool.emplace_back([&timed, &ready, &go, &done, &last, threads, iterations] {
      ready.fetch_add(1);
      while (!go.load(std::memory_order_acquire)) {
        std::this_thread::yield();
      }
      timed.run(iterations);
      if (done.fetch_add(1) + 1 == threads) {
        last = Clock::now();
      }
    });
  }
  while (ready.load() < threads) {
    std::this_thread::yield();
  }
  const Clock::time_point start = Clock::now();
  go.store(true, std::memory_order_release);
  for (std::thread& thread : pool) {
    thread.join();
  }
  timed.tear_down();
  return std::chrono::duration<double, std::nano>(last - start).count() /
         static_cast<double>(iterations);
}

// Iterations per thread that make a phase last about `phase_ns`.
std::int64_t Calibrate(const Case& timed, int threads, double phase_ns) {
  std::int64_t iterations = 1000;
  for (;;) {
    const double per_operation = Phase(timed, threads, iterations);
    const double elapsed = per_operation * static_cast<double>(iterations);
    if (elapsed >= phase_ns / 10 || iterations >= (std::int64_t{1} << 40)) {
      return std::max<std::int64_t>(1, static_cast<std::int64_t>(phase_ns / per_operation));
    }
    iterations *= 10;
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Nanoseconds(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f ns", value);
  return text.data();
}

std::string Cell(double value, double floor) {
  std::array<char, 32> ratio{};
  std::snprintf(ratio.data(), ratio.size(), " (%.2f)", value / floor);
  return Nanoseconds(value) + ratio.data();
}

void PrintHeader(const char* title) {
  std::printf("%s\n\n| Case | 1 thread | 2 threads | 4 threads | 8 threads |\n", title);
  std::printf("|---|---:|---:|---:|---:|\n");
}

// times[case][column] holds every repetition's time.
using Times = std::vector<std::vector<std::vector<double>>>;

void PrintTables(const std::vector<Case>& cases, const Times& times, int repetitions) {
  std::size_t floor_index = 0;
  for (std::size_t c = 0; c < cases.size(); ++c) {
    if (std::string(cases[c].name) == floor_name) {
      floor_index = c;
    }
  }
  std::printf("\n");
  PrintHeader("Median per operation of one thread (ratio to shared_ptr_copy):");
  for (std::size_t c = 0; c < cases.size(); ++c) {
    std::printf("| `%s` |", cases[c].name);
    for (std::size_t t = 0; t < columns; ++t) {
      const double floor = Median(times[floor_index][t]);
      std::printf(" %s |", Cell(Median(times[c][t]), floor).c_str());
    }
    std::printf("\n");
  }
  std::printf("\n");
  const std::string title =
      "Lowest and highest of " + std::to_string(repetitions) + " repetitions, ns:";
  PrintHeader(title.c_str());
  for (std::size_t c = 0; c < cases.size(); ++c) {
    std::printf("| `%s` |", cases[c].name);
    for (std::size_t t = 0; t < columns; ++t) {
      const auto [low, high] = std::minmax_element(times[c][t].begin(), times[c][t].end());
      std::printf(" %.1f–%.1f |", *low, *high);
    }
    std::printf("\n");
  }
}

// Reads `argument` into the option it names, --repetitions=N or
// --phase-ms=N with N a positive decimal count; false if it is neither.
bool ReadOption(const std::string& argument, int& repetitions, int& phase_ms) {
  const std::size_t equals = argument.find('=');
  const std::string name = argument.substr(0, equals);
  int* value = name == "--repetitions" ? &repetitions : name == "--phase-ms" ? &phase_ms : nullptr;
  if (value == nullptr || equals == std::string::npos) {
    return false;
  }
  const std::string text = argument.substr(equals + 1);
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || parsed <= 0 || parsed > 1000000) {
    return false;
  }
  *value = static_cast<int>(parsed);
  return true;
}

int Run(const std::vector<std::string>& arguments) {
  int repetitions = 15;
  int phase_ms = 100;
  const auto bad = std::find_if(arguments.begin(), arguments.end(), [&](const std::string& text) {
    return !ReadOption(text, repetitions, phase_ms);
  });
  if (bad != arguments.end()) {
    std::fprintf(stderr, "peri_timing: bad argument %s\n", bad->c_str());
    std::fprintf(stderr, "usage: peri_timing [--repetitions=N] [--phase-ms=N] (N > 0)\n");
    return 1;
  }
  if (!peri_bench::EnterMultiThreadedPath()) {
    std::fputs(
        "peri_timing: the process is still marked single-threaded; the cases would not "
        "measure atomic use-count updates\n",
        stderr);
    return 2;
  }

  const std::vector<Case> cases = AllCases();
  // A case at a thread count: its row and column in the tables.
  struct Pair {
    std::size_t c;
    std::size_t t;
    int threads;
    std::int64_t iterations;
  };
  std::vector<Pair> pairs;
  const double phase_ns = 1e6 * phase_ms;
  for (std::size_t c = 0; c < cases.size(); ++c) {
    for (std::size_t t = 0; t < columns; ++t) {
      const int threads = thread_counts.at(t);
      pairs.push_back({c, t, threads, Calibrate(cases[c], threads, phase_ns)});
    }
  }

  Times times(cases.size(), std::vector<std::vector<double>>(columns));
  std::mt19937 order(20240601);  // a fixed order of orders, for runs alike
  for (int r = 0; r < repetitions; ++r) {
    std::shuffle(pairs.begin(), pairs.end(), order);
    for (const Pair& pair : pairs) {
      times[pair.c][pair.t].push_back(Phase(cases[pair.c], pair.threads, pair.iterations));
    }
    std::fprintf(stderr, "peri_timing: repetition %d of %d done\n", r + 1, repetitions);
  }
  PrintTables(cases, times, repetitions);
  return 0;
}

}  // namespace
}  // namespace peri_timing

int main(int argc, char** argv) {
  return peri_timing::Run(std::vector<std::string>(argv + 1, argv + argc));
}
