// The checking switch starts as VEK_LANG_DBC says. Run by ctest once per
// value, with PERI_EXPECT_CHECKING telling what the switch must start as.
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include <vek_lang.h>

namespace {

TEST(CheckingSwitchTest, StartsAsTheEnvironmentSays) {
  const char* expected = std::getenv("PERI_EXPECT_CHECKING");
  ASSERT_NE(expected, nullptr) << "PERI_EXPECT_CHECKING is not set";
  EXPECT_EQ(vek::lang::DbC::Checking(), std::strcmp(expected, "1") == 0);
  EXPECT_EQ(vek::lang::DbC().active, vek::lang::DbC::Checking());
}

}  // namespace
