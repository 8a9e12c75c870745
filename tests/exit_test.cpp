// Ending the process with the slot set: the connector's exit-time release
// drops the slot's reference while the process ends, so an object that only
// the slot holds is destroyed then, and the process still ends as its
// program asked. The program ends in each way a process normally ends: the
// death tests call the exit routines, and the program run with
// kReturnFromMain (by ctest, see tests/CMakeLists.txt) returns from main.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <i_peri_rem_info.h>
#include <peri_connector.h>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

constexpr const char* kReturnFromMain = "--return-from-main-with-the-slot-set";

// Set right before the process begins to end.
bool ending = false;

// Says on stderr (unbuffered, so that nothing waits for a flush that may not
// come) whether it was destroyed while the process was ending.
class Probe final : public IPeriRemInfo {
 public:
  Probe() = default;
  ~Probe() override {
    std::fputs(ending ? "probe destroyed while the process ends\n"
                      : "probe destroyed before the process ends\n",
               stderr);
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  Probe(Probe&&) = delete;
  Probe& operator=(Probe&&) = delete;
};

// Leaves the slot holding the only reference to a probe.
void DepositOnlyReference() { PeriConnector::SetIPeriRemInfo(std::make_shared<Probe>()); }

struct EndRow {
  const char* name;
  void (*end)();
};
void PrintTo(const EndRow& row, std::ostream* out) { *out << row.name; }

const EndRow kEndRows[] = {
    // The program's and every library's static objects are destroyed.
    {"StdExit", [] { std::exit(0); }},
#if defined(_WIN32)
    // The program's own statics are not destroyed, but each DLL still gets
    // its detach notification, in which its runtime destroys its statics.
    {"ExitProcess", [] { ExitProcess(0); }},
#endif
};

class ProcessExitDeathTest : public ::testing::TestWithParam<EndRow> {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(ProcessExitDeathTest, DestroysAnObjectOnlyTheSlotHoldsWhileTheProcessEnds) {
  EXPECT_EXIT(
      {
        DepositOnlyReference();
        ending = true;
        GetParam().end();
      },
      ::testing::ExitedWithCode(0),
      ::testing::Matcher<const std::string&>("probe destroyed while the process ends\n"));
}

INSTANTIATE_TEST_SUITE_P(Ends, ProcessExitDeathTest, ::testing::ValuesIn(kEndRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv) {
  // argv is main's C array; there is no other way to read it.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
  if (argc == 2 && std::string(argv[1]) == kReturnFromMain) {
    DepositOnlyReference();
    ending = true;
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
