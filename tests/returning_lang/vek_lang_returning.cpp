#include <vek_lang.h>

#include <cstdio>

namespace vek::lang {

DbC::DbC() noexcept = default;
DbC::~DbC() = default;

void Assertion::fatal(const char* /*component*/, const char* /*file*/, const char* /*function*/,
                      std::int32_t /*line*/, const char* message) {
  std::fputs("reported: ", stderr);
  std::fputs(message, stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace vek::lang
