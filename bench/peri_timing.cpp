// What GetIPeriRemInfo costs against its floors and its alternatives, timed
// with the standard library alone, so that one program serves Linux and the
// Windows build (run under Wine). Each case fetches a handle and drops it:
//
//   get/checking_on     GetIPeriRemInfo() with checking on
//   get/checking_off    the same with checking off
//   copy_in_program     a copy of a std::shared_ptr held in this program
//   export_floor        the same copy returned by a call into another shared
//                       library: no exported operation can do less
//   design_floor        that call with GetIPeriRemInfo's shape, its guard's
//                       constructor and destructor two calls into a third
//                       library that only do their job
//   atomic_shared_ptr   load() from a std::atomic<std::shared_ptr>, behind
//                       the same call (where the library has it)
//   mutex               a copy under a std::mutex, behind the same call
//   set_clear           SetIPeriRemInfo then ClearIPeriRemInfo (1 thread)
//
// All threads of a case work on the same slot. A phase releases the threads
// together and runs a calibrated number of operations on each; its time per
// operation is the wall time until the last thread is done, over one
// thread's operations. For each thread count, every round runs each case
// once, in a new random order; a case's ratio to export_floor is taken
// within a round, and the table gives the median and quartiles of the
// rounds' ratios.
//
//   peri_timing [--rounds=N] [--phase-ms=N]   the table
//   peri_timing --list                        the case names
//   peri_timing --case=NAME --iterations=N    one case, on one thread, N
//                                             times, inside Counted() (for
//                                             bench/callgrind.sh)
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <peri_connector.h>
#include <vek_lang.h>

#include "slots.h"

#if defined(__has_include)
#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#define PERI_HAVE_LIBC_SINGLE_THREADED 1
#endif
#endif

namespace peri_timing {
namespace {

using peri_bench::slots::Handle;
using vek::ctlrsvc::peripherals::PeriConnector;
using vek::lang::DbC;

class BenchRemInfo final : public vek::ctlrsvc::peripherals::IPeriRemInfo {};

// The in-program slot, on a cache line of its own.
struct alignas(64) ProgramSlot {
  Handle handle;
};
ProgramSlot program_slot;
Handle source;  // what set_clear deposits

// Keeps a fetched handle, and so its count updates, from being optimised
// away, without an instruction of its own.
void Keep(Handle& handle) {
#if defined(__GNUC__)
  asm volatile("" : "+m"(handle) : : "memory");
#else
  static_cast<void>(handle);
  std::atomic_signal_fence(std::memory_order_seq_cst);
#endif
}

template <Handle (*get)()>
void GetLoop(std::int64_t iterations) {
  for (std::int64_t i = 0; i < iterations; ++i) {
    Handle handle = get();
    Keep(handle);
  }
}

void CopyLoop(std::int64_t iterations) {
  for (std::int64_t i = 0; i < iterations; ++i) {
    Handle handle = program_slot.handle;
    Keep(handle);
  }
}

void SetClearLoop(std::int64_t iterations) {
  for (std::int64_t i = 0; i < iterations; ++i) {
    PeriConnector::SetIPeriRemInfo(source);
    PeriConnector::ClearIPeriRemInfo();
  }
}

void CheckingOn() { DbC::SetChecking(true); }
void CheckingOff() { DbC::SetChecking(false); }
void EmptyConnector() { PeriConnector::ClearIPeriRemInfo(); }
void FillConnector() { PeriConnector::SetIPeriRemInfo(source); }
void Nothing() {}

struct Case {
  const char* name;
  void (*run)(std::int64_t iterations);
  void (*before)();  // on the main thread, before the threads start
  void (*after)();
  bool threaded;
};

constexpr const char* export_floor = "export_floor";
constexpr const char* design_floor = "design_floor";
constexpr const char* get_checked = "get/checking_on";

std::vector<Case> AllCases() {
  std::vector<Case> cases = {
      {get_checked, GetLoop<PeriConnector::GetIPeriRemInfo>, CheckingOn, Nothing, true},
      {"get/checking_off", GetLoop<PeriConnector::GetIPeriRemInfo>, CheckingOff, CheckingOn, true},
      {"copy_in_program", CopyLoop, Nothing, Nothing, true},
      {export_floor, GetLoop<peri_bench::slots::PlainGet>, Nothing, Nothing, true},
      {design_floor, GetLoop<peri_bench::slots::GuardedGet>, Nothing, Nothing, true},
      {"mutex", GetLoop<peri_bench::slots::MutexGet>, Nothing, Nothing, true},
      {"set_clear", SetClearLoop, EmptyConnector, FillConnector, false},
  };
  if (peri_bench::slots::AtomicAvailable()) {
    cases.insert(cases.end() - 2, {"atomic_shared_ptr", GetLoop<peri_bench::slots::AtomicGet>,
                                   Nothing, Nothing, true});
  }
  return cases;
}

using Clock = std::chrono::steady_clock;

// One phase: `threads` threads run the case `iterations` times each,
// released together. Returns nanoseconds per operation of one thread.
double Phase(const Case& timed, int threads, std::int64_t iterations) {
  timed.before();
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::atomic<int> done{0};
  Clock::time_point last;  // written by the last thread done, read after the joins
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(threads));
  for (int i = 0; i < threads; ++i) {
    pool.emplace_back([&, threads, iterations] {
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
  timed.after();
  return std::chrono::duration<double, std::nano>(last - start).count() /
         static_cast<double>(iterations);
}

// Iterations per thread that make a phase last about `phase_ns`.
std::int64_t Calibrate(const Case& timed, int threads, double phase_ns) {
  for (std::int64_t iterations = 100;; iterations *= 10) {
    const double per_operation = Phase(timed, threads, iterations);
    if (per_operation * static_cast<double>(iterations) >= phase_ns / 10) {
      return std::max<std::int64_t>(1, static_cast<std::int64_t>(phase_ns / per_operation));
    }
  }
}

// The value at `fraction` (0 to 1) of the sorted `values`, interpolated.
double Quantile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const double position = fraction * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(position);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  const double weight = position - static_cast<double>(below);
  return values[below] * (1 - weight) + values[above] * weight;
}

// "median (first quartile–third quartile)", with `digits` decimals.
std::string Spread(const std::vector<double>& values, int digits) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(digits) << Quantile(values, 0.5) << " ("
       << Quantile(values, 0.25) << "–" << Quantile(values, 0.75) << ")";
  return text.str();
}

constexpr std::array<int, 4> thread_counts = {1, 2, 4, 8};
constexpr std::size_t columns = thread_counts.size();
using Row = std::vector<std::string>;  // a cell per thread count

void PrintRow(const std::string& label, const Row& cells) {
  std::cout << "| " << label << " |";
  for (const std::string& cell : cells) {
    std::cout << " " << (cell.empty() ? "—" : cell) << " |";
  }
  std::cout << "\n";
}

// What the program was built as, for the record of a run.
const char* Build() {
#if defined(_WIN32)
#define PERI_TIMING_OS "Windows"
#else
#define PERI_TIMING_OS "Linux or another POSIX system"
#endif
#if defined(__clang__)
  return "Clang " __clang_version__ ", for " PERI_TIMING_OS;
#elif defined(__GNUC__)
  return "GCC " __VERSION__ ", for " PERI_TIMING_OS;
#else
  return "for " PERI_TIMING_OS;
#endif
}

int Table(int rounds, int phase_ms) {
  std::cout << "peri_timing: built by " << Build() << "; " << std::thread::hardware_concurrency()
            << " hardware threads\n";
  const std::vector<Case> cases = AllCases();
  const auto index = [&cases](const char* name) {
    return static_cast<std::size_t>(
        std::find_if(cases.begin(), cases.end(),
                     [name](const Case& c) { return std::string(c.name) == name; }) -
        cases.begin());
  };
  std::vector<Row> ratios(cases.size(), Row(columns));
  Row floor_ns(columns);
  Row get_to_design(columns);
  std::mt19937 order(20240601);  // the same sequence of orders in every run
  for (std::size_t t = 0; t < columns; ++t) {
    const int threads = thread_counts.at(t);
    std::vector<std::size_t> measured;
    std::vector<std::int64_t> iterations(cases.size());
    for (std::size_t c = 0; c < cases.size(); ++c) {
      if (cases[c].threaded || threads == 1) {
        measured.push_back(c);
        iterations[c] = Calibrate(cases[c], threads, 1e6 * phase_ms);
      }
    }
    std::vector<std::vector<double>> times(cases.size());
    for (int r = 0; r < rounds; ++r) {
      std::shuffle(measured.begin(), measured.end(), order);
      for (const std::size_t c : measured) {
        times[c].push_back(Phase(cases[c], threads, iterations[c]));
      }
    }
    std::cerr << "peri_timing: " << threads << " thread(s) done" << std::endl;
    const auto ratio_to = [&times](std::size_t c, std::size_t floor) {
      std::vector<double> paired(times[c].size());
      std::transform(times[c].begin(), times[c].end(), times[floor].begin(), paired.begin(),
                     [](double value, double base) { return value / base; });
      return paired;
    };
    for (const std::size_t c : measured) {
      ratios[c][t] = Spread(ratio_to(c, index(export_floor)), 3);
    }
    floor_ns[t] = Spread(times[index(export_floor)], 1);
    get_to_design[t] = Spread(ratio_to(index(get_checked), index(design_floor)), 3);
  }
  std::cout << "\nRatio to export_floor within a round: median (quartiles) of " << rounds
            << " rounds, phases of " << phase_ms << " ms\n\n"
            << "| Case | 1 thread | 2 threads | 4 threads | 8 threads |\n"
            << "|---|---:|---:|---:|---:|\n";
  for (std::size_t c = 0; c < cases.size(); ++c) {
    PrintRow(std::string("`") + cases[c].name + "`", ratios[c]);
  }
  PrintRow("`get/checking_on` / `design_floor`", get_to_design);
  PrintRow("`export_floor`, ns per operation", floor_ns);
  return 0;
}

// Runs one case on the calling thread; bench/callgrind.sh counts the
// instructions executed inside this function.
[[gnu::noinline]] void Counted(const Case& timed, std::int64_t iterations) {
  timed.run(iterations);
}

int CountOne(const std::string& name, std::int64_t iterations) {
  const std::vector<Case> cases = AllCases();
  const auto timed =
      std::find_if(cases.begin(), cases.end(), [&name](const Case& c) { return name == c.name; });
  if (timed == cases.end()) {
    std::cerr << "peri_timing: no case " << name << "\n";
    return 1;
  }
  timed->before();
  Counted(*timed, iterations);
  timed->after();
  return 0;
}

// libstdc++ updates use counts with plain instructions while glibc's
// __libc_single_threaded says the process has one thread, which stays true
// until a thread is first created. Starting one makes every case take the
// atomic path, whatever ran before it.
bool EnterMultiThreadedPath() {
  std::thread([] {}).join();
#if defined(PERI_HAVE_LIBC_SINGLE_THREADED)
  return __libc_single_threaded == 0;
#else
  // Elsewhere the counts are atomic once a thread has started, or always
  // (MinGW-w64's POSIX threads).
  return true;
#endif
}

// The positive number after `prefix` in `argument`, or 0 if it is not there.
std::int64_t Number(const std::string& argument, const std::string& prefix) {
  if (argument.compare(0, prefix.size(), prefix) != 0) {
    return 0;
  }
  char* end = nullptr;
  const long long value = std::strtoll(argument.c_str() + prefix.size(), &end, 10);
  return end != nullptr && *end == '\0' && value > 0 ? value : -1;
}

int Run(const std::vector<std::string>& arguments) {
  std::int64_t rounds = 200;
  std::int64_t phase_ms = 5;
  std::int64_t iterations = 0;
  std::string only;
  std::string usage_error;
  for (const std::string& argument : arguments) {
    if (argument == "--list") {
      for (const Case& listed : AllCases()) {
        std::cout << listed.name << "\n";
      }
      return 0;
    }
    std::int64_t* option = nullptr;
    std::int64_t value = 0;
    for (auto [prefix, target] :
         {std::pair{"--rounds=", &rounds}, std::pair{"--phase-ms=", &phase_ms},
          std::pair{"--iterations=", &iterations}}) {
      if (const std::int64_t number = Number(argument, prefix); number != 0) {
        option = target;
        value = number;
      }
    }
    if (argument.rfind("--case=", 0) == 0) {
      only = argument.substr(7);
    } else if (option == nullptr || value < 0 || value > 1000000000) {
      usage_error = "bad argument " + argument;
    } else {
      *option = value;
    }
  }
  if (only.empty() != (iterations == 0)) {
    usage_error = "--case=NAME and --iterations=N go together";
  }
  if (!usage_error.empty()) {
    std::cerr << "peri_timing: " << usage_error
              << "\nusage: peri_timing [--rounds=N] [--phase-ms=N] | --list"
              << " | --case=NAME --iterations=N\n";
    return 1;
  }
  if (!EnterMultiThreadedPath()) {
    std::cerr << "peri_timing: the process still counts as single-threaded\n";
    return 2;
  }
  source = std::make_shared<BenchRemInfo>();
  program_slot.handle = source;
  peri_bench::slots::Fill(source);
  DbC::SetChecking(true);
  FillConnector();
  const int status = !only.empty() ? CountOne(only, iterations)
                                   : Table(static_cast<int>(rounds), static_cast<int>(phase_ms));
  EmptyConnector();
  peri_bench::slots::Fill(nullptr);
  program_slot.handle.reset();
  source.reset();
  return status;
}

}  // namespace
}  // namespace peri_timing

int main(int argc, char** argv) {
  return peri_timing::Run(std::vector<std::string>(argv + 1, argv + argc));
}
