// The slot's state table and the five reports.
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/connector_test_support.h"

namespace peri_test {
namespace {

// ---------------------------------------------------------------------------
// Every row of the state table, with checking on and off. The test owns a
// probe "A" (in the slot when the row starts Set), a probe "B" (the set handle
// a row deposits) and `owner`, whose count block backs the null-pointer
// handles. Each row fixes the report, what the slot holds afterwards, and the
// result of a Get; from these follow the use counts of A, B and the block.

enum class Start { kEmpty, kEmptyWithBlock, kSet };
enum class Call { kSetSet, kSetEmpty, kSetNullWithBlock, kGet, kClear };

struct StateRow {
  const char* name;
  bool checking;
  Start start;
  Call call;
  const char* function;  // the failing operation's name, or nullptr: no report
  std::string message;
  const char* slot_after;
  const char* result;  // what a Get returned, or nullptr for Set and Clear
};
void PrintTo(const StateRow& row, std::ostream* out) { *out << row.name; }

std::string Pre(const char* condition) { return kPre + std::string(condition); }
std::string Post(const char* condition) { return kPost + std::string(condition); }

const StateRow kStateRows[] = {
    // Checking on: the calling order the contracts expect, and each misuse.
    {"On_Empty_SetSet", true, Start::kEmpty, Call::kSetSet, nullptr, "", "B", nullptr},
    {"On_Empty_SetEmpty", true, Start::kEmpty, Call::kSetEmpty, kSet, Post("rem_connection != 0"),
     "empty", nullptr},
    {"On_Empty_SetNullWithBlock", true, Start::kEmpty, Call::kSetNullWithBlock, kSet,
     Post("rem_connection != 0"), "empty+block", nullptr},
    {"On_Empty_Get", true, Start::kEmpty, Call::kGet, kGet, Pre("rem_connection != 0"), "empty",
     nullptr},
    {"On_Empty_Clear", true, Start::kEmpty, Call::kClear, kClear, Pre("rem_connection != 0"),
     "empty", nullptr},
    {"On_Set_Get", true, Start::kSet, Call::kGet, nullptr, "", "A", "A"},
    {"On_Set_Clear", true, Start::kSet, Call::kClear, nullptr, "", "empty", nullptr},
    {"On_Set_SetSet", true, Start::kSet, Call::kSetSet, kSet, Pre("rem_connection == 0"), "A",
     nullptr},
    // A count block without a stored pointer counts as empty.
    {"On_EmptyWithBlock_SetSet", true, Start::kEmptyWithBlock, Call::kSetSet, nullptr, "", "B",
     nullptr},
    {"On_EmptyWithBlock_Get", true, Start::kEmptyWithBlock, Call::kGet, kGet,
     Pre("rem_connection != 0"), "empty+block", nullptr},
    {"On_EmptyWithBlock_Clear", true, Start::kEmptyWithBlock, Call::kClear, kClear,
     Pre("rem_connection != 0"), "empty+block", nullptr},
    // Checking off: every call completes.
    {"Off_Empty_SetSet", false, Start::kEmpty, Call::kSetSet, nullptr, "", "B", nullptr},
    {"Off_Empty_SetEmpty", false, Start::kEmpty, Call::kSetEmpty, nullptr, "", "empty", nullptr},
    {"Off_Empty_SetNullWithBlock", false, Start::kEmpty, Call::kSetNullWithBlock, nullptr, "",
     "empty+block", nullptr},
    {"Off_Empty_Get", false, Start::kEmpty, Call::kGet, nullptr, "", "empty", "empty"},
    {"Off_Empty_Clear", false, Start::kEmpty, Call::kClear, nullptr, "", "empty", nullptr},
    {"Off_EmptyWithBlock_Get", false, Start::kEmptyWithBlock, Call::kGet, nullptr, "",
     "empty+block", "empty+block"},
    {"Off_EmptyWithBlock_Clear", false, Start::kEmptyWithBlock, Call::kClear, nullptr, "", "empty",
     nullptr},
    {"Off_EmptyWithBlock_SetSet", false, Start::kEmptyWithBlock, Call::kSetSet, nullptr, "", "B",
     nullptr},
    {"Off_Set_Get", false, Start::kSet, Call::kGet, nullptr, "", "A", "A"},
    {"Off_Set_Clear", false, Start::kSet, Call::kClear, nullptr, "", "empty", nullptr},
    {"Off_Set_SetSet", false, Start::kSet, Call::kSetSet, nullptr, "", "B", nullptr},
    {"Off_Set_SetEmpty", false, Start::kSet, Call::kSetEmpty, nullptr, "", "empty", nullptr},
    {"Off_Set_SetNullWithBlock", false, Start::kSet, Call::kSetNullWithBlock, nullptr, "",
     "empty+block", nullptr},
};

class StateTableTest : public ConnectorTest, public ::testing::WithParamInterface<StateRow> {};

TEST_P(StateTableTest, FollowsTheRow) {
  const StateRow& row = GetParam();
  const Handle a = MakeProbe("A");
  const Handle b = MakeProbe("B");
  const auto owner = std::make_shared<int>(0);
  const Handle null_with_block(owner, nullptr);

  vek::lang::DbC::SetChecking(false);
  if (row.start == Start::kSet) {
    PeriConnector::SetIPeriRemInfo(a);
  } else if (row.start == Start::kEmptyWithBlock) {
    PeriConnector::SetIPeriRemInfo(null_with_block);
  }
  vek::lang::DbC::SetChecking(row.checking);

  Handle result;
  const std::optional<Report> report = CatchReport([&] {
    switch (row.call) {
      case Call::kSetSet:
        PeriConnector::SetIPeriRemInfo(b);
        break;
      case Call::kSetEmpty:
        PeriConnector::SetIPeriRemInfo(Handle());
        break;
      case Call::kSetNullWithBlock:
        PeriConnector::SetIPeriRemInfo(null_with_block);
        break;
      case Call::kGet:
        result = PeriConnector::GetIPeriRemInfo();
        break;
      case Call::kClear:
        PeriConnector::ClearIPeriRemInfo();
        break;
    }
  });

  if (row.function == nullptr) {
    EXPECT_FALSE(report.has_value()) << report->function << ": " << report->message;
  } else {
    EXPECT_TRUE(report.has_value());
    if (report) {
      EXPECT_EQ(report->component, "PERIPHERALS");
      EXPECT_EQ(report->function, row.function);
      EXPECT_EQ(report->message, row.message);
    }
  }
  EXPECT_EQ(PeekSlot(), row.slot_after);
  EXPECT_EQ(Describe(result), row.result != nullptr ? row.result : "empty");

  // One count for the test's own handle, one for the slot, one for the result;
  // none for the argument of Set, which is dropped however the call ends.
  const auto owners = [&](const std::string& name) {
    return 1 + (row.slot_after == name ? 1 : 0) +
           (row.result != nullptr && row.result == name ? 1 : 0);
  };
  EXPECT_EQ(a.use_count(), owners("A"));
  EXPECT_EQ(b.use_count(), owners("B"));
  // `owner` and `null_with_block` are the test's two references to the block.
  EXPECT_EQ(owner.use_count(), 1 + owners("empty+block"));
}

INSTANTIATE_TEST_SUITE_P(Rows, StateTableTest, ::testing::ValuesIn(kStateRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Each of the five reports names the component, the operation, the exact
// message, and the place of its own check: the connector's source file, and
// the line there that holds the check's condition.

struct PlaceRow {
  const char* name;
  std::function<void()> provoke;
  const char* function;
  const char* condition;
  const char* kind;
};
void PrintTo(const PlaceRow& row, std::ostream* out) { *out << row.name; }

const PlaceRow kPlaceRows[] = {
    {"GetPre", [] { PeriConnector::GetIPeriRemInfo(); }, kGet, "rem_connection != 0", kPre},
    {"SetPre",
     [] {
       PeriConnector::SetIPeriRemInfo(MakeProbe("A"));
       PeriConnector::SetIPeriRemInfo(MakeProbe("B"));
     },
     kSet, "rem_connection == 0", kPre},
    {"SetPost", [] { PeriConnector::SetIPeriRemInfo(Handle()); }, kSet, "rem_connection != 0",
     kPost},
    {"ClearPre", [] { PeriConnector::ClearIPeriRemInfo(); }, kClear, "rem_connection != 0", kPre},
    // Only a destructor that deposits a new object while Clear drops the old
    // one can leave the slot set after Clear.
    {"ClearPost",
     [] {
       PeriConnector::SetIPeriRemInfo(
           MakeProbe("A", [] { PeriConnector::SetIPeriRemInfo(MakeProbe("C")); }));
       PeriConnector::ClearIPeriRemInfo();
     },
     kClear, "rem_connection == 0", kPost},
};

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

class ReportPlaceTest : public ConnectorTest, public ::testing::WithParamInterface<PlaceRow> {};

TEST_P(ReportPlaceTest, NamesItsCheck) {
  const PlaceRow& row = GetParam();
  const std::optional<Report> report = CatchReport(row.provoke);
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->component, "PERIPHERALS");
  EXPECT_EQ(report->function, row.function);
  EXPECT_EQ(report->message, row.kind + std::string(row.condition));
  ASSERT_EQ(report->file, "connector/src/peri_connector.cpp");

  const std::vector<std::string> source =
      ReadLines(std::string(PERI_SOURCE_DIR) + "/" + report->file);
  ASSERT_FALSE(source.empty()) << "no source at " << report->file;
  ASSERT_GT(report->line, 0);
  ASSERT_LE(static_cast<std::size_t>(report->line), source.size());
  const std::string& line = source[static_cast<std::size_t>(report->line - 1)];
  EXPECT_NE(line.find(row.condition), std::string::npos) << "line " << report->line << ": " << line;
}

INSTANTIATE_TEST_SUITE_P(Checks, ReportPlaceTest, ::testing::ValuesIn(kPlaceRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows provoke every check of the source, each reporting its own line;
// within Set and within Clear the pre-condition comes before the
// post-condition.
using ReportLinesTest = ConnectorTest;

TEST_F(ReportLinesTest, EachCheckHasItsOwnLinePreBeforePost) {
  static_assert(std::size(kPlaceRows) == 5, "the order below is GetPre, SetPre, SetPost, ...");
  std::vector<std::int32_t> lines;  // in the order of kPlaceRows
  for (const PlaceRow& row : kPlaceRows) {
    vek::lang::DbC::SetChecking(false);
    PeriConnector::ClearIPeriRemInfo();
    vek::lang::DbC::SetChecking(true);
    const std::optional<Report> report = CatchReport(row.provoke);
    lines.push_back(report ? report->line : 0);
  }
  const std::set<std::int32_t> distinct(lines.begin(), lines.end());
  EXPECT_EQ(distinct.size(), lines.size()) << "two rows reported the same line";
  EXPECT_EQ(distinct.count(0), 0U) << "a check did not report";

  // Every check the source makes, found by the macros that make one: a
  // check with no row here, or a report naming a line that holds none,
  // fails.
  std::set<std::int32_t> check_lines;
  const std::vector<std::string> source =
      ReadLines(std::string(PERI_SOURCE_DIR) + "/connector/src/peri_connector.cpp");
  for (std::size_t i = 0; i < source.size(); ++i) {
    const std::string& text = source[i];
    const std::size_t start = text.find_first_not_of(" \t");
    if (start != std::string::npos && (text.compare(start, 13, "PERI_REQUIRE(") == 0 ||
                                       text.compare(start, 12, "PERI_ENSURE(") == 0)) {
      check_lines.insert(static_cast<std::int32_t>(i + 1));
    }
  }
  EXPECT_EQ(distinct, check_lines);
  EXPECT_LT(lines[1], lines[2]) << "Set";
  EXPECT_LT(lines[3], lines[4]) << "Clear";
}

}  // namespace
}  // namespace peri_test
