// The contract library stand-in as the connector meets it: the default
// failure routine, handlers, and the checking switch.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <thread>

#if defined(_WIN32)
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <peri_connector.h>
#include <vek_lang.h>

#if defined(_WIN32)
#include "support/patch_imports.h"
#endif

namespace {

using vek::ctlrsvc::peripherals::PeriConnector;
using vek::lang::Assertion;
using vek::lang::DbC;

#if defined(_WIN32)
// std::abort() ends a Windows process with exit code 3.
const auto kAborted = ::testing::ExitedWithCode(3);
#else
const auto kAborted = ::testing::KilledBySignal(SIGABRT);
#endif

// A death test's whole stderr, not a pattern in it.
::testing::Matcher<const std::string&> Exactly(const std::string& output) { return output; }

#if defined(_WIN32)
// Windows' own fputc: a newline stays in a fully buffered stream's buffer.
// (Wine's flushes the stream at every newline, and would deliver a report
// that was never flushed.)
int WindowsFputc(int c, FILE* stream) { return _fputc_nolock(c, stream); }
#endif

// In a death test's child: stderr and abort as Windows has them, so that
// only what reached stderr before the abort counts. The contract DLL writes
// through Windows' own fputc, and std::abort() ends the process at once, as
// Windows' does (by __fastfail), flushing nothing. Elsewhere nothing needs
// changing.
void AsOnWindows() {
#if defined(_WIN32)
  peri_test::PatchImports(GetModuleHandleA(PERI_CONTRACT_DLL), "fputc",
                          reinterpret_cast<void*>(&WindowsFputc));
  std::signal(SIGABRT, [](int) { TerminateProcess(GetCurrentProcess(), 3); });
#endif
}

std::string GetOnEmptyLine(std::int32_t line) {
  return "[PERIPHERALS] connector/src/peri_connector.cpp:" + std::to_string(line) +
         ": vek::ctlrsvc::peripherals::PeriConnector::GetIPeriRemInfo: "
         "pre-condition failure: rem_connection != 0\n";
}

// The default routine's whole output: one line holding the five fields.
std::string DefaultLine(const char* component, const char* file, const char* function,
                        std::int64_t line, const char* message) {
  return std::string("[") + component + "] " + file + ":" + std::to_string(line) + ": " + function +
         ": " + message + "\n";
}

struct FatalRow {
  const char* name;
  std::int32_t line;
};
void PrintTo(const FatalRow& row, std::ostream* out) { *out << row.name; }

// Lines at the ends of the 32-bit range, so that a narrower or unsigned
// format shows.
const FatalRow kFatalRows[] = {
    {"Ordinary", 42},
    {"Zero", 0},
    {"Negative", -7},
    {"Largest", std::numeric_limits<std::int32_t>::max()},
    {"Smallest", std::numeric_limits<std::int32_t>::min()},
};

class AssertionDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DbC::SetChecking(true);
  }
};

class DefaultRoutineTest : public AssertionDeathTest,
                           public ::testing::WithParamInterface<FatalRow> {};

TEST_P(DefaultRoutineTest, WritesOneLineWithEveryFieldAndAborts) {
  const std::int32_t line = GetParam().line;
  // A handler installed and then replaced by null is gone: the default
  // routine alone reports.
  EXPECT_EXIT(
      {
        Assertion::SetHandler([](const char*, const char*, const char*, std::int32_t, const char*) {
          std::fputs("handler ran\n", stderr);
        });
        Assertion::SetHandler(nullptr);
        Assertion::fatal("TAG", "dir/file.cpp", "ns::Class::Op", line, "what failed");
      },
      kAborted, Exactly(DefaultLine("TAG", "dir/file.cpp", "ns::Class::Op", line, "what failed")));
}

INSTANTIATE_TEST_SUITE_P(Lines, DefaultRoutineTest, ::testing::ValuesIn(kFatalRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The line of the check in the connector, as the failure routine receives it.
std::int32_t LineOfGetsCheck() {
  struct Line {
    std::int32_t value;
  };
  const Assertion::Handler previous =
      Assertion::SetHandler([](const char*, const char*, const char*, std::int32_t line,
                               const char*) { throw Line{line}; });
  std::int32_t line = 0;
  try {
    PeriConnector::GetIPeriRemInfo();
  } catch (const Line& thrown) {
    line = thrown.value;
  }
  Assertion::SetHandler(previous);
  return line;
}

void WriteHandlerRan(const char*, const char*, const char*, std::int32_t, const char*) {
  std::fputs("handler ran\n", stderr);
}

// What a user sees when a check fails and no handler ends the process: one
// line that names the check, before the abort, after whatever a handler
// that returned wrote. The line arrives even where the host made stderr
// fully buffered: the routine flushes it before it aborts, which flushes
// nothing.
struct ConnectorReportRow {
  const char* name;
  Assertion::Handler handler;
  bool buffer_stderr;
  const char* before;  // what the handler wrote
};
void PrintTo(const ConnectorReportRow& row, std::ostream* out) { *out << row.name; }

const ConnectorReportRow kConnectorReportRows[] = {
    {"NoHandler", nullptr, false, ""},
    {"HandlerThatReturns", &WriteHandlerRan, false, "handler ran\n"},
    {"NoHandlerBufferedStderr", nullptr, true, ""},
    {"HandlerThatReturnsBufferedStderr", &WriteHandlerRan, true, "handler ran\n"},
};

class ConnectorReportDeathTest : public AssertionDeathTest,
                                 public ::testing::WithParamInterface<ConnectorReportRow> {};

TEST_P(ConnectorReportDeathTest, IsOneLineNamingItsCheckAndFatalDoesNotReturn) {
  const ConnectorReportRow& row = GetParam();
  const std::int32_t line = LineOfGetsCheck();
  ASSERT_GT(line, 0);
  EXPECT_EXIT(
      {
        AsOnWindows();
        if (row.buffer_stderr) {
          std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
        }
        Assertion::SetHandler(row.handler);
        PeriConnector::GetIPeriRemInfo();
        std::fputs("fatal returned\n", stderr);
        std::exit(0);
      },
      kAborted, Exactly(row.before + GetOnEmptyLine(line)));
}

INSTANTIATE_TEST_SUITE_P(Rows, ConnectorReportDeathTest, ::testing::ValuesIn(kConnectorReportRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AssertionTest, ThrowingHandlerCarriesTheReportToTheCaller) {
  struct Thrown {
    std::string fields;
  };
  const Assertion::Handler previous =
      Assertion::SetHandler([](const char* component, const char* file, const char* function,
                               std::int32_t line, const char* message) {
        throw Thrown{std::string(component) + "|" + file + "|" + function + "|" +
                     std::to_string(line) + "|" + message};
      });
  try {
    Assertion::fatal("TAG", "dir/file.cpp", "ns::Class::Op", -7, "what failed");
    ADD_FAILURE() << "fatal returned";
  } catch (const Thrown& thrown) {
    EXPECT_EQ(thrown.fields, "TAG|dir/file.cpp|ns::Class::Op|-7|what failed");
  }
  Assertion::SetHandler(previous);
}

void HandlerA(const char*, const char*, const char*, std::int32_t, const char*) {}
void HandlerB(const char*, const char*, const char*, std::int32_t, const char*) {}

// A host that restores the handler it found, or chains to it, relies on
// getting the one it replaced.
TEST(AssertionTest, SetHandlerReturnsTheHandlerItReplaces) {
  const Assertion::Handler original = Assertion::SetHandler(&HandlerA);
  EXPECT_EQ(Assertion::SetHandler(&HandlerB), &HandlerA);
  EXPECT_EQ(Assertion::SetHandler(nullptr), &HandlerB);
  EXPECT_EQ(Assertion::SetHandler(&HandlerA), nullptr);
  EXPECT_EQ(Assertion::SetHandler(original), &HandlerA);
}

// The handler is the process's: one installed on this thread serves the
// reports raised on any other, directly and through the connector's checks.
TEST(AssertionTest, HandlerServesReportsRaisedOnOtherThreads) {
  struct Thrown {
    std::string function;
  };
  const Assertion::Handler previous =
      Assertion::SetHandler([](const char*, const char*, const char* function, std::int32_t,
                               const char*) { throw Thrown{function}; });
  const bool was_checking = DbC::Checking();
  DbC::SetChecking(true);
  std::string direct;
  std::string connector;
  std::thread other([&] {
    try {
      Assertion::fatal("TAG", "dir/file.cpp", "ns::Class::Op", 1, "what failed");
    } catch (const Thrown& thrown) {
      direct = thrown.function;
    }
    try {
      PeriConnector::GetIPeriRemInfo();
    } catch (const Thrown& thrown) {
      connector = thrown.function;
    }
  });
  other.join();
  DbC::SetChecking(was_checking);
  Assertion::SetHandler(previous);
  EXPECT_EQ(direct, "ns::Class::Op");
  EXPECT_EQ(connector, "vek::ctlrsvc::peripherals::PeriConnector::GetIPeriRemInfo");
}

// A guard reads the switch once, when it is made.
TEST(DbCTest, GuardKeepsTheSwitchItWasMadeWith) {
  const bool before = DbC::Checking();
  for (const bool on : {true, false}) {
    DbC::SetChecking(on);
    const DbC guard;
    DbC::SetChecking(!on);
    EXPECT_EQ(guard.active, on);
    EXPECT_EQ(DbC().active, !on);
  }
  DbC::SetChecking(before);
}

// The switch is the process's: turned on one thread, it holds for the guards
// made on any other, in both directions (a host turns checking off at start,
// and the service's threads call the connector).
TEST(DbCTest, SwitchTurnedOnOneThreadHoldsOnAnother) {
  const bool before = DbC::Checking();
  for (const bool on : {false, true}) {
    DbC::SetChecking(on);
    bool there = !on;
    std::thread([&there] { there = DbC().active; }).join();
    EXPECT_EQ(there, on) << "turned " << (on ? "on" : "off") << " here, read on another thread";

    std::thread([on] { DbC::SetChecking(!on); }).join();
    EXPECT_EQ(DbC().active, !on) << "turned " << (on ? "off" : "on")
                                 << " on another thread, read here";
  }
  DbC::SetChecking(before);
}

}  // namespace
