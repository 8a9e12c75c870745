// The host's contract library: just what the connector and this host use.
// HOST_LANG (../CMakeLists.txt) picks a variant, each defining one
// HOST_LANG_<VARIANT> macro: a way a host's library may differ from the
// stand-in's, which the connector takes or refuses in words.
#ifndef HOST_VEK_LANG_H
#define HOST_VEK_LANG_H

#include <cstdint>

#include <host_lang_export.h>

namespace vek::lang {

// Made and ended out of line, as a closed library's guard is.
class DbC {
 public:
#if defined(HOST_LANG_NO_DEFAULT_CONSTRUCTOR)
  HOST_LANG_EXPORT explicit DbC(int depth) noexcept;
#else
  HOST_LANG_EXPORT DbC() noexcept;
#endif
  HOST_LANG_EXPORT ~DbC();  // NOLINT(performance-trivially-destructible)
  DbC(const DbC&) = delete;
  DbC& operator=(const DbC&) = delete;
  DbC(DbC&&) = delete;
  DbC& operator=(DbC&&) = delete;

#if defined(HOST_LANG_RENAMED)
  bool checking = true;  // not the stand-in's name
#else
  bool active = true;
#endif
#if defined(HOST_LANG_TWO_MEMBERS)
  int depth = 0;
#endif
};

class Assertion {
 public:
#if defined(HOST_LANG_FATAL_LINE_INT64)
  using Line = std::int64_t;
#else
  using Line = std::int32_t;
#endif
  using Handler = void (*)(const char* component, const char* file, const char* function, Line line,
                           const char* message);
  [[noreturn]] HOST_LANG_EXPORT static void fatal(const char* component, const char* file,
                                                  const char* function, Line line,
                                                  const char* message);
  HOST_LANG_EXPORT static Handler SetHandler(Handler handler) noexcept;
};

}  // namespace vek::lang

#endif  // HOST_VEK_LANG_H
