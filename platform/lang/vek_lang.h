/// \file
/// \brief Contract support for the controller service's libraries: the
/// check guard DbC and the failure routine Assertion::fatal (stand-in).
///
/// A check constructs a fresh `DbC`, reads its `active` member once, and
/// evaluates its condition only when `active` is true. A failed condition is
/// reported to `Assertion::fatal`, which never returns.
///
/// This is a small stand-in for the code base's own contract library. It is
/// built as a shared library of its own so that its users import it exactly
/// as they import the real one; a code base with its own builds the
/// connector against that instead.
#ifndef VEK_LANG_H
#define VEK_LANG_H

#include <cstdint>

#include <vek_lang_export.h>

namespace vek::lang {

/// \brief Check guard: one per check, made right before the check and ended
/// after it.
///
/// `active` is taken from the process-wide checking switch when the guard is
/// constructed: true means the condition is to be evaluated.
///
/// The switch is on by default. The environment variable `VEK_LANG_DBC`,
/// read once when this library is loaded, sets where it starts, whatever the
/// case of its letters: `0`, `off`, `false` or `no` turn it off; `1`, `on`,
/// `true`, `yes` or an empty value leave it on. Any other value leaves it on
/// and writes one line to stderr naming the variable and the value it
/// ignored:
///
///     vek_lang: ignoring VEK_LANG_DBC="<value>"; checking stays on (...)
///
/// A host may change the switch at any time with SetChecking(), whatever the
/// environment said. A guard that already exists keeps the value it read.
class DbC {
 public:
  /// \brief Begins a check: reads the switch into `active`.
  VEK_LANG_EXPORT DbC() noexcept;
  /// \brief Ends the check. Does nothing in this stand-in; it is out of
  /// line, as the code base's own library has it.
  VEK_LANG_EXPORT ~DbC();  // NOLINT(performance-trivially-destructible): see above

  DbC(const DbC&) = delete;
  DbC& operator=(const DbC&) = delete;
  DbC(DbC&&) = delete;
  DbC& operator=(DbC&&) = delete;

  /// \brief Turns contract checking on or off for guards constructed from
  /// now on.
  /// \param on true to evaluate conditions, false to skip them.
  VEK_LANG_EXPORT static void SetChecking(bool on) noexcept;
  /// \brief The switch as guards constructed now would read it.
  /// \return true while checking is on.
  VEK_LANG_EXPORT static bool Checking() noexcept;

  /// \brief Whether this guard's check evaluates its condition: the switch
  /// as it was when the guard was constructed.
  bool active;
};

/// \brief The failure routine and its handler.
class Assertion {
 public:
  /// \brief Receives a failure report, with the arguments of fatal().
  ///
  /// It may throw, which carries the exception out of `fatal` to the code
  /// that made the failed check, or end the process in its own way. A handler
  /// that returns does not make `fatal` return.
  using Handler = void (*)(const char* component, const char* file, const char* function,
                           std::int32_t line, const char* message);

  /// \brief Reports a failed condition; does not return.
  ///
  /// With a handler installed, the handler runs first. If there is none, or
  /// it returns, one line holding all five fields is written to stderr:
  ///
  ///     [COMPONENT] file:line: function: message
  ///
  /// and the process ends with std::abort().
  /// \param component the reporting component's tag, such as "PERIPHERALS".
  /// \param file the source file of the check.
  /// \param function the qualified name of the function that made the check.
  /// \param line the line of the check.
  /// \param message what failed, such as
  ///        "pre-condition failure: rem_connection != 0".
  [[noreturn]] VEK_LANG_EXPORT static void fatal(const char* component, const char* file,
                                                 const char* function, std::int32_t line,
                                                 const char* message);

  /// \brief Installs the report handler.
  /// \param handler the new handler; null restores the default routine.
  /// \return the handler it replaces (null if there was none).
  VEK_LANG_EXPORT static Handler SetHandler(Handler handler) noexcept;
};

}  // namespace vek::lang

#endif  // VEK_LANG_H
