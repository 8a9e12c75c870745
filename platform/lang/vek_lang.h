// Contract support for the controller service's libraries: the check guard
// `DbC` and the failure routine `Assertion::fatal`.
//
// A check constructs a fresh `DbC`, reads its `active` member once, and
// evaluates its condition only when `active` is true. A failed condition is
// reported to `Assertion::fatal`, which never returns.
//
// This is a small stand-in for the code base's own contract library. It is
// built as a shared library of its own so that its users import it exactly as
// they import the real one.
#ifndef VEK_LANG_H
#define VEK_LANG_H

#include <cstdint>

#include <vek_lang_export.h>

namespace vek::lang {

// Check guard. `active` is taken from the process-wide checking switch when
// the guard is constructed: true means the condition is to be evaluated.
//
// The switch is on by default. The environment variable VEK_LANG_DBC, read
// once when this library is loaded, sets where it starts, whatever the case
// of its letters: "0", "off", "false" or "no" turn it off; "1", "on", "true",
// "yes" or an empty value leave it on. Any other value leaves it on and writes
// one line to stderr naming the variable and the value it ignored:
//   vek_lang: ignoring VEK_LANG_DBC="<value>"; checking stays on (...)
// A host may change the switch at any time with `SetChecking`, whatever the
// environment said. A guard that already exists keeps the value it read.
class DbC {
 public:
  VEK_LANG_EXPORT DbC() noexcept;
  VEK_LANG_EXPORT ~DbC();

  DbC(const DbC&) = delete;
  DbC& operator=(const DbC&) = delete;
  DbC(DbC&&) = delete;
  DbC& operator=(DbC&&) = delete;

  // Turns contract checking on or off for guards constructed from now on.
  VEK_LANG_EXPORT static void SetChecking(bool on) noexcept;
  VEK_LANG_EXPORT static bool Checking() noexcept;

  // Called with `true` when a guard is constructed and with `false` when it
  // ends, on the thread that owns the guard. Lets a host (or a test) see where
  // checks begin and end. Null, the default, observes nothing. Returns the
  // observer it replaces. Install it while no guard exists.
  using Observer = void (*)(bool begins) noexcept;
  VEK_LANG_EXPORT static Observer SetObserver(Observer observer) noexcept;

  bool active;
};

class Assertion {
 public:
  // Receives a failure report. It may throw, which carries the exception out
  // of `fatal` to the code that made the failed check, or end the process in
  // its own way. A handler that returns does not make `fatal` return.
  using Handler = void (*)(const char* component, const char* file, const char* function,
                           std::int32_t line, const char* message);

  // Reports a failed condition. With a handler installed, the handler runs
  // first. If there is none, or it returns, one line holding all five fields
  // is written to stderr:
  //   [COMPONENT] file:line: function: message
  // and the process ends with std::abort().
  [[noreturn]] VEK_LANG_EXPORT static void fatal(const char* component, const char* file,
                                                 const char* function, std::int32_t line,
                                                 const char* message);

  // Installs `handler` (null restores the default) and returns the previous.
  VEK_LANG_EXPORT static Handler SetHandler(Handler handler) noexcept;
};

}  // namespace vek::lang

#endif  // VEK_LANG_H
