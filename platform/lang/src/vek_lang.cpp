#include <vek_lang.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vek::lang {
namespace {

// Process-wide state. Constant-initialised, so it is valid before any
// dynamic initialiser of this or a dependent module runs.
std::atomic<bool> checking{true};
std::atomic<DbC::Observer> observer{nullptr};
std::atomic<Assertion::Handler> handler{nullptr};

bool SwitchedOffByEnvironment() noexcept {
  const char* value =
      std::getenv("VEK_LANG_DBC");  // NOLINT(concurrency-mt-unsafe): runs once, at load
  if (value == nullptr) {
    return false;
  }
  return std::strcmp(value, "0") == 0 || std::strcmp(value, "off") == 0 ||
         std::strcmp(value, "false") == 0;
}

// Applies VEK_LANG_DBC once, when the library is loaded.
const bool environment_applied = [] {
  if (SwitchedOffByEnvironment()) {
    checking.store(false, std::memory_order_relaxed);
  }
  return true;
}();

}  // namespace

DbC::DbC() noexcept : active(checking.load(std::memory_order_relaxed)) {
  if (const Observer notify = observer.load(std::memory_order_relaxed)) {
    notify(true);
  }
}

DbC::~DbC() {
  if (const Observer notify = observer.load(std::memory_order_relaxed)) {
    notify(false);
  }
}

void DbC::SetChecking(bool on) noexcept { checking.store(on, std::memory_order_relaxed); }

bool DbC::Checking() noexcept { return checking.load(std::memory_order_relaxed); }

DbC::Observer DbC::SetObserver(Observer replacement) noexcept {
  return observer.exchange(replacement);
}

void Assertion::fatal(const char* component, const char* file, const char* function,
                      std::int32_t line, const char* message) {
  if (const Handler report = handler.load()) {
    report(component, file, function, line, message);
  }
  // One formatted write, with no allocation, on the way to abort.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  std::fprintf(stderr, "[%s] %s:%ld: %s: %s\n", component, file, static_cast<long>(line), function,
               message);
  std::fflush(stderr);
  std::abort();
}

Assertion::Handler Assertion::SetHandler(Handler replacement) noexcept {
  return handler.exchange(replacement);
}

}  // namespace vek::lang
