// A Windows program that fails in the way its argument names, after printing
// a line as GoogleTest begins a test: the Wine runner's tests run it to show
// that each such failure reaches ctest, once.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

int main(int argc, char** argv) {
  const char* const how = argc > 1 ? argv[1] : "";
  std::printf("[ RUN      ] Control.%s\n", how);
  std::fflush(stdout);
  if (std::strcmp(how, "fault") == 0) {
    volatile int* volatile target = nullptr;  // a real store, which the compiler cannot drop
    *target = 1;
  } else if (std::strcmp(how, "abort") == 0) {
    std::abort();
  } else if (std::strcmp(how, "throw") == 0) {
    throw std::runtime_error("an exception leaves main");
  } else if (std::strcmp(how, "exit") == 0) {
    return 7;
  }
  std::fputs("control: fault, abort, throw or exit\n", stderr);
  return 2;
}
