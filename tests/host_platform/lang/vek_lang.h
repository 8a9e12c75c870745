// The host's contract library: just what the connector and this host use.
#ifndef HOST_VEK_LANG_H
#define HOST_VEK_LANG_H

#include <cstdint>

#include <host_lang_export.h>

namespace vek::lang {

// Made and ended out of line, as a closed library's guard is.
class DbC {
 public:
  HOST_LANG_EXPORT DbC() noexcept;
  HOST_LANG_EXPORT ~DbC();  // NOLINT(performance-trivially-destructible)
  DbC(const DbC&) = delete;
  DbC& operator=(const DbC&) = delete;
  DbC(DbC&&) = delete;
  DbC& operator=(DbC&&) = delete;

  bool active = true;
};

class Assertion {
 public:
  using Handler = void (*)(const char* component, const char* file, const char* function,
                           std::int32_t line, const char* message);
  [[noreturn]] HOST_LANG_EXPORT static void fatal(const char* component, const char* file,
                                                  const char* function, std::int32_t line,
                                                  const char* message);
  HOST_LANG_EXPORT static Handler SetHandler(Handler handler) noexcept;
};

}  // namespace vek::lang

#endif  // HOST_VEK_LANG_H
