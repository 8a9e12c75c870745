// A failed check ends the process even when the contract library's report
// routine comes back: the connector here is built against one that logs the
// report and returns (tests/returning_lang). Running on past the report
// would return from a function that must not return.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <i_peri_rem_info.h>
#include <peri_connector.h>

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

#if defined(_WIN32)
// std::abort() ends a Windows process with exit code 3.
const auto kAborted = ::testing::ExitedWithCode(3);
#else
const auto kAborted = ::testing::KilledBySignal(SIGABRT);
#endif

class RemInfo final : public IPeriRemInfo {};

struct FailureRow {
  const char* name;
  void (*call)();
  const char* message;
};
void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

const FailureRow kFailureRows[] = {
    {"GetOnEmpty", [] { PeriConnector::GetIPeriRemInfo(); },
     "pre-condition failure: rem_connection != 0"},
    {"SetOnSet",
     [] {
       PeriConnector::SetIPeriRemInfo(std::make_shared<RemInfo>());
       PeriConnector::SetIPeriRemInfo(std::make_shared<RemInfo>());
     },
     "pre-condition failure: rem_connection == 0"},
    {"SetEmpty", [] { PeriConnector::SetIPeriRemInfo(nullptr); },
     "post-condition failure: rem_connection != 0"},
    {"ClearOnEmpty", [] { PeriConnector::ClearIPeriRemInfo(); },
     "pre-condition failure: rem_connection != 0"},
};

class ReturningFatalDeathTest : public ::testing::TestWithParam<FailureRow> {};

// The report reaches the routine once, and the process then aborts: not a
// crash, not a second report, not a return to the caller.
TEST_P(ReturningFatalDeathTest, AbortsAfterTheReport) {
  const FailureRow& row = GetParam();
  EXPECT_EXIT(
      {
        row.call();
        std::fputs("returned to the caller\n", stderr);
        std::exit(0);
      },
      kAborted,
      ::testing::Matcher<const std::string&>(std::string("reported: ") + row.message + "\n"));
}

INSTANTIATE_TEST_SUITE_P(Checks, ReturningFatalDeathTest, ::testing::ValuesIn(kFailureRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
