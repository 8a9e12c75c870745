// A "log and continue" contract library: its report routine is not
// [[noreturn]] and comes back to the check, as a host's library may. The
// connector built against it (peri_connector_returning) must still end the
// process at a failed check rather than run on past it.
#ifndef RETURNING_VEK_LANG_H
#define RETURNING_VEK_LANG_H

#include <cstdint>

#include <vek_lang_returning_export.h>

namespace vek::lang {

class DbC {
 public:
  VEK_LANG_RETURNING_EXPORT DbC() noexcept;
  VEK_LANG_RETURNING_EXPORT ~DbC();  // NOLINT(performance-trivially-destructible)
  DbC(const DbC&) = delete;
  DbC& operator=(const DbC&) = delete;
  DbC(DbC&&) = delete;
  DbC& operator=(DbC&&) = delete;

  bool active = true;
};

class Assertion {
 public:
  // Writes "reported: <message>" to stderr and returns.
  VEK_LANG_RETURNING_EXPORT static void fatal(const char* component, const char* file,
                                              const char* function, std::int32_t line,
                                              const char* message);
};

}  // namespace vek::lang

#endif  // RETURNING_VEK_LANG_H
