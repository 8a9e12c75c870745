/*
 * Defines the guard and the failure report out of line; a report goes to one replaceable handler,
 * then aborts.
 */
#include <vek_lang.h>

#include <cstdio>
#include <cstdlib>

namespace vek::lang {
namespace {
Assertion::Handler handler = nullptr;
}  // namespace

#if defined(HOST_LANG_NO_DEFAULT_CONSTRUCTOR)
DbC::DbC(int /*depth*/) noexcept {}
#else
DbC::DbC() noexcept = default;
#endif
DbC::~DbC() = default;

void Assertion::fatal(const char* component, const char* file, const char* function, Line line,
                      const char* message) {
  // A handler may leave by throwing; if it returns, the abort below keeps the noreturn promise.
  if (handler != nullptr) {
    handler(component, file, function, line, message);
  }
  std::fputs("host: ", stderr);
  std::fputs(message, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

// Null removes the handler; the returned previous one, null at first, lets a caller restore it.
Assertion::Handler Assertion::SetHandler(Handler new_handler) noexcept {
  const Handler old = handler;
  handler = new_handler;
  return old;
}

}  // namespace vek::lang
