// Where VEK_LANG_DBC starts the checking switch, that changing the variable
// later changes nothing, and that the program can still move the switch
// afterwards. The variable is read when the contract library is loaded, so
// each row runs in a fresh process: a death test in the "threadsafe" style
// starts this program again with the row's environment.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <vek_lang.h>

namespace {

using vek::lang::DbC;

struct EnvironmentRow {
  const char* name;
  const char* value;  // nullptr: the variable is not set
  bool starts_on;
  bool warns;
};
void PrintTo(const EnvironmentRow& row, std::ostream* out) { *out << row.name; }

const EnvironmentRow kEnvironmentRows[] = {
    {"Unset", nullptr, true, false},
    // Off, whatever the case.
    {"Zero", "0", false, false},
    {"off", "off", false, false},
    {"OFF", "OFF", false, false},
    {"False", "False", false, false},
    {"false", "false", false, false},
    {"no", "no", false, false},
    {"NO", "NO", false, false},
    // On, whatever the case.
    {"One", "1", true, false},
    {"on", "on", true, false},
    {"On", "On", true, false},
    {"TRUE", "TRUE", true, false},
    {"yes", "yes", true, false},
    {"Yes", "Yes", true, false},
    {"Empty", "", true, false},
    // Anything else: on, and one warning line.
    {"Two", "2", true, true},
    {"Maybe", "maybe", true, true},
    {"LeadingBlank", " 0", true, true},
    {"TrailingBlank", "off ", true, true},
    {"Prefix", "of", true, true},
    {"Longer", "nope", true, true},
};

void SetVariable(const char* value) {
#if defined(_WIN32)
  // _putenv_s with an empty value removes the variable; on Windows an empty
  // value and an unset variable are the same to the program.
  _putenv_s("VEK_LANG_DBC", value != nullptr ? value : "");
#else
  if (value != nullptr) {
    setenv("VEK_LANG_DBC", value, 1);
  } else {
    unsetenv("VEK_LANG_DBC");
  }
#endif
}

// One line: the switch, read before the guard exists, and what a guard made
// then reads.
std::string State() {
  const auto word = [](bool on) { return on ? std::string("on") : std::string("off"); };
  const bool switch_on = DbC::Checking();
  const bool guard_on = DbC().active;
  return "switch " + word(switch_on) + ", guard " + word(guard_on) + "\n";
}

class CheckingSwitchTest : public ::testing::TestWithParam<EnvironmentRow> {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  void TearDown() override { SetVariable(nullptr); }
};

// The child first sets the variable to the opposite, before anything has
// read the switch or made a guard: read at load only, that changes nothing.
// It then writes the state; after turning the switch over; and after turning
// it back: a process started with checking off gets its checks again when it
// turns checking on, and the other way round.
TEST_P(CheckingSwitchTest, StartsAsTheEnvironmentSaysAndFollowsTheProgram) {
  const EnvironmentRow& row = GetParam();
  SetVariable(row.value);
  std::string expected;
  if (row.warns) {
    expected += std::string("vek_lang: ignoring VEK_LANG_DBC=\"") + row.value +
                "\"; checking stays on (0, off, false or no, in any mix of case, turn it off)\n";
  }
  const std::string start = row.starts_on ? "switch on, guard on\n" : "switch off, guard off\n";
  const std::string turned = row.starts_on ? "switch off, guard off\n" : "switch on, guard on\n";
  expected += start + turned + start;
  EXPECT_EXIT(
      {
        SetVariable(row.starts_on ? "0" : "1");
        std::string seen = State();
        DbC::SetChecking(!DbC::Checking());
        seen += State();
        DbC::SetChecking(!DbC::Checking());
        seen += State();
        std::fputs(seen.c_str(), stderr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::Matcher<const std::string&>(expected));
}

INSTANTIATE_TEST_SUITE_P(Values, CheckingSwitchTest, ::testing::ValuesIn(kEnvironmentRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
