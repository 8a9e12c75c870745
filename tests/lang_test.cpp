// The contract library stand-in as the connector meets it: the default
// failure routine, handlers, and the checking switch.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <peri_connector.h>
#include <vek_lang.h>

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

// The line the default routine writes for a Get on the empty slot. Kept to
// the regular-expression syntax that GoogleTest supports everywhere.
constexpr const char* kGetOnEmptyLine =
    "\\[PERIPHERALS\\] connector/src/peri_connector\\.cpp:.+: "
    "vek::ctlrsvc::peripherals::PeriConnector::GetIPeriRemInfo: "
    "pre-condition failure: rem_connection != 0\n";

class AssertionDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DbC::SetChecking(true);
  }
};

TEST_F(AssertionDeathTest, DefaultRoutineWritesTheReportAndAborts) {
  EXPECT_EXIT(
      {
        Assertion::SetHandler(nullptr);
        PeriConnector::GetIPeriRemInfo();
      },
      kAborted, kGetOnEmptyLine);
}

TEST_F(AssertionDeathTest, HandlerThatReturnsDoesNotMakeFatalReturn) {
  EXPECT_EXIT(
      {
        Assertion::SetHandler([](const char*, const char*, const char*, std::int32_t, const char*) {
          std::fputs("handler ran\n", stderr);
        });
        PeriConnector::GetIPeriRemInfo();
        std::fputs("fatal returned\n", stderr);
        std::exit(0);
      },
      kAborted, std::string("handler ran\n") + kGetOnEmptyLine);
}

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

}  // namespace
