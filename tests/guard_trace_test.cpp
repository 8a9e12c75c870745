// Where guards begin and end relative to the slot's changes, destructions
// and reports, and that each check decides by its own guard. Built against
// the recording contract library (tests/recording_lang), which sees every
// guard the connector makes.
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/connector_test_support.h"
#include "support/guard_trace.h"

namespace peri_test {
namespace {

// "[" and "]" are a guard's begin and end; "~A(x)" is probe A's
// destruction while the slot holds x.

struct TraceRow {
  const char* name;
  bool checking;
  std::function<void()> arrange;  // runs with checking on, untraced
  std::function<void()> call;
  const char* trace;
  bool turn_switch_over = false;  // see StartGuardTrace
};
void PrintTo(const TraceRow& row, std::ostream* out) { *out << row.name; }

void Deposit(const char* name, std::function<void()> on_destroy = {}) {
  PeriConnector::SetIPeriRemInfo(MakeProbe(name, std::move(on_destroy)));
}

const TraceRow kTraceRows[] = {
    {"GetMakesOneGuard", true, [] { Deposit("A"); }, [] { PeriConnector::GetIPeriRemInfo(); },
     "[]"},
    {"SetMakesTwoGuards", true, [] {}, [] { PeriConnector::SetIPeriRemInfo(MakeProbe("A")); },
     "[] []"},
    {"ClearDestroysTheLastOwnerBetweenItsChecks", true, [] { Deposit("A"); },
     [] { PeriConnector::ClearIPeriRemInfo(); }, "[] ~A(empty) []"},
    {"SetDestroysTheReplacedObjectWithTheNewOneInPlace", false, [] { Deposit("A"); },
     [] { PeriConnector::SetIPeriRemInfo(MakeProbe("B")); }, "[] ~A(B) []"},
    {"FailedPreConditionEndsItsGuard", true, [] {}, [] { PeriConnector::GetIPeriRemInfo(); },
     "[report]"},
    {"FailedPostConditionEndsItsGuard", true, [] {},
     [] { PeriConnector::SetIPeriRemInfo(Handle()); }, "[] [report]"},
    // The post-condition's guard is made after the body: a switch turned on by
    // the body applies to it.
    {"PostConditionGetsAFreshGuard", false,
     [] { Deposit("A", [] { vek::lang::DbC::SetChecking(true); }); },
     [] { PeriConnector::SetIPeriRemInfo(Handle()); }, "[] ~A(empty) [report]"},
    // A destructor that deposits again inside Clear meets no live guard.
    {"ClearPostConditionFollowsTheDestructorsCalls", true,
     [] { Deposit("A", [] { Deposit("C"); }); }, [] { PeriConnector::ClearIPeriRemInfo(); },
     "[] ~A(empty) [] [] [report]"},
    // Each check decides by its own guard's boolean, never by the switch:
    // here every guard, once made, turns the switch over, so that guards
    // alternate and the switch always says the opposite of the last guard.
    {"GetDecidesByItsGuardWhenOn", true, [] {}, [] { PeriConnector::GetIPeriRemInfo(); },
     "[report]", true},
    {"GetDecidesByItsGuardWhenOff", false, [] {}, [] { PeriConnector::GetIPeriRemInfo(); }, "[]",
     true},
    {"SetPreDecidesByItsGuard", true, [] { Deposit("A"); },
     [] { PeriConnector::SetIPeriRemInfo(MakeProbe("B")); }, "[report] ~B(A)", true},
    {"SetPostDecidesByItsGuard", false, [] {}, [] { PeriConnector::SetIPeriRemInfo(Handle()); },
     "[] [report]", true},
    {"ClearPreDecidesByItsGuard", true, [] {}, [] { PeriConnector::ClearIPeriRemInfo(); },
     "[report]", true},
    {"ClearPostDecidesByItsGuard", false, [] { Deposit("A", [] { Deposit("C"); }); },
     [] { PeriConnector::ClearIPeriRemInfo(); }, "[] ~A(empty) [] [] [report]", true},
};

class GuardTraceTest : public ConnectorTest, public ::testing::WithParamInterface<TraceRow> {
 protected:
  void TearDown() override {
    StopGuardTrace();
    ConnectorTest::TearDown();
  }
};

TEST_P(GuardTraceTest, Matches) {
  const TraceRow& row = GetParam();
  row.arrange();
  vek::lang::DbC::SetChecking(row.checking);
  StartGuardTrace(row.turn_switch_over);
  CatchReport(row.call);
  StopGuardTrace();
  EXPECT_EQ(Trace::Stop(), row.trace);
}

INSTANTIATE_TEST_SUITE_P(Rows, GuardTraceTest, ::testing::ValuesIn(kTraceRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace peri_test
