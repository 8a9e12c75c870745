// A contract library of the tests' own: the vek::lang interface of the
// stand-in under platform/lang, and a recorder that sees every guard made
// and ended. The tests that trace guards build the connector against it;
// the shipped stand-in has no such hook.
#ifndef VEK_LANG_H
#define VEK_LANG_H

#include <cstdint>

#include <vek_lang_export.h>

namespace vek::lang {

// The check guard; `active` is the switch as it was at construction.
class DbC {
 public:
  VEK_LANG_EXPORT DbC() noexcept;
  VEK_LANG_EXPORT ~DbC();

  DbC(const DbC&) = delete;
  DbC& operator=(const DbC&) = delete;
  DbC(DbC&&) = delete;
  DbC& operator=(DbC&&) = delete;

  VEK_LANG_EXPORT static void SetChecking(bool on) noexcept;
  VEK_LANG_EXPORT static bool Checking() noexcept;

  bool active;
};

// The failure routine and its handler, as in the stand-in.
class Assertion {
 public:
  using Handler = void (*)(const char* component, const char* file, const char* function,
                           std::int32_t line, const char* message);
  [[noreturn]] VEK_LANG_EXPORT static void fatal(const char* component, const char* file,
                                                 const char* function, std::int32_t line,
                                                 const char* message);
  VEK_LANG_EXPORT static Handler SetHandler(Handler handler) noexcept;
};

// For the tests only.
namespace recording {

// Called on the guard's thread with `begins` true once a guard's
// constructor has set `active`, and with `begins` false as its destructor
// runs.
using Recorder = void (*)(const DbC& guard, bool begins) noexcept;

// Installs the recorder (null records nothing, the default) and whether each
// guard, once made and recorded, turns the switch over, so that the switch
// then says the opposite of that guard's boolean. Install it while no guard
// exists. Returns the recorder it replaces.
VEK_LANG_EXPORT Recorder SetRecorder(Recorder recorder, bool turn_switch_over = false) noexcept;

}  // namespace recording
}  // namespace vek::lang

#endif  // VEK_LANG_H
