/*
 * Keeps the checking switch, the failure handler and the guard recorder in atomics at namespace
 * scope. A guard copies the switch into `active` as it is made and shows itself to the recorder
 * then and again as it ends. A failure goes to the handler first and aborts the program if the
 * handler returns.
 */
#include <vek_lang.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace vek::lang {
namespace {

std::atomic<bool> checking{true};
std::atomic<Assertion::Handler> handler{nullptr};
std::atomic<recording::Recorder> recorder{nullptr};
std::atomic<bool> turning_switch_over{false};

}  // namespace

DbC::DbC() noexcept : active(checking.load(std::memory_order_relaxed)) {
  if (const recording::Recorder record = recorder.load()) {
    record(*this, true);
    if (turning_switch_over.load()) {
      // With the switch on, `active` is true and this stores false; the next guard then reads
      // false and stores true.
      checking.store(!active);
    }
  }
}

DbC::~DbC() {
  if (const recording::Recorder record = recorder.load()) {
    record(*this, false);
  }
}

void DbC::SetChecking(bool on) noexcept { checking.store(on, std::memory_order_relaxed); }

bool DbC::Checking() noexcept { return checking.load(std::memory_order_relaxed); }

void Assertion::fatal(const char* component, const char* file, const char* function,
                      std::int32_t line, const char* message) {
  if (const Handler report = handler.load()) {
    report(component, file, function, line, message);
  }
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  std::fprintf(stderr, "[%s] %s:%ld: %s: %s\n", component, file, static_cast<long>(line), function,
               message);
  std::fflush(stderr);
  std::abort();
}

Assertion::Handler Assertion::SetHandler(Handler replacement) noexcept {
  return handler.exchange(replacement);
}

namespace recording {

Recorder SetRecorder(Recorder replacement, bool turn_switch_over) noexcept {
  // Stored before the recorder, so that a guard which sees the new recorder sees its flag too.
  turning_switch_over.store(turn_switch_over);
  return recorder.exchange(replacement);
}

}  // namespace recording
}  // namespace vek::lang
