#include <vek_lang.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace vek::lang {

namespace {

// The report handler. Constant-initialised, so it is valid before any
// dynamic initialiser of this or a dependent module runs.
std::atomic<Assertion::Handler> handler{nullptr};

// Whether `value` equals `word` (lower case), ignoring the case of `value`.
bool Spells(std::string_view value, std::string_view word) noexcept {
  return std::equal(value.begin(), value.end(), word.begin(), word.end(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

bool SpellsAnyOf(const char* value, std::initializer_list<const char*> words) noexcept {
  return std::any_of(words.begin(), words.end(),
                     [value](const char* word) { return Spells(value, word); });
}

// The switch as VEK_LANG_DBC sets it at load. A value that is neither on nor
// off leaves checking on, and says so: a typo must not pass unnoticed.
bool CheckingAtLoad() noexcept {
  const char* value =
      std::getenv("VEK_LANG_DBC");  // NOLINT(concurrency-mt-unsafe): runs once, at load
  if (value == nullptr || SpellsAnyOf(value, {"", "1", "on", "true", "yes"})) {
    return true;
  }
  if (SpellsAnyOf(value, {"0", "off", "false", "no"})) {
    return false;
  }
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
  std::fprintf(stderr,
               "vek_lang: ignoring VEK_LANG_DBC=\"%s\"; checking stays on (0, off, false or no, in "
               "any mix of case, turn it off)\n",
               value);
  std::fflush(stderr);
  return true;
}

// Applies VEK_LANG_DBC once, when the library is loaded.
const bool environment_applied = [] {
  if (!CheckingAtLoad()) {
    DbC::SetChecking(false);
  }
  return true;
}();

}  // namespace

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
