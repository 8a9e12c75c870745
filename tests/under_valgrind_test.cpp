// Built in a configuration whose test launcher is valgrind (the `memcheck`
// preset): passes only when this program really runs under memcheck, so that
// the preset fails if its launcher stops reaching the test programs.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(UnderValgrindTest, ThisProgramRunsUnderMemcheck) {
  // Valgrind preloads its tool's library into the program it runs.
  const char* preload = std::getenv("LD_PRELOAD");
  ASSERT_NE(preload, nullptr) << "LD_PRELOAD is unset: not run under valgrind";
  EXPECT_NE(std::string(preload).find("vgpreload_memcheck"), std::string::npos)
      << "LD_PRELOAD=" << preload;
}

}  // namespace
