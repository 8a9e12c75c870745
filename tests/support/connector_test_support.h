// What the connector's tests share: a handler that turns reports into
// exceptions, a trace of destructions and reports, a probe object, and a
// fixture that gives every test a fresh, empty connector.
#ifndef CONNECTOR_TEST_SUPPORT_H
#define CONNECTOR_TEST_SUPPORT_H

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <i_peri_rem_info.h>
#include <peri_connector.h>
#include <vek_lang.h>

namespace peri_test {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;
using Handle = std::shared_ptr<IPeriRemInfo>;

// What reports say, spelled out independently of the connector's source.
constexpr const char* kPre = "pre-condition failure: ";
constexpr const char* kPost = "post-condition failure: ";
constexpr const char* kSet = "vek::ctlrsvc::peripherals::PeriConnector::SetIPeriRemInfo";
constexpr const char* kGet = "vek::ctlrsvc::peripherals::PeriConnector::GetIPeriRemInfo";
constexpr const char* kClear = "vek::ctlrsvc::peripherals::PeriConnector::ClearIPeriRemInfo";

// The five arguments of one call of Assertion::fatal.
struct Report {
  std::string component;
  std::string file;
  std::string function;
  std::int32_t line;
  std::string message;
};

// Report handler that throws the report as a Report.
void ThrowReport(const char* component, const char* file, const char* function, std::int32_t line,
                 const char* message);

// Runs `call` and returns the report it raised, if any.
template <typename Call>
std::optional<Report> CatchReport(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const Report& report) {
    return report;
  }
  return std::nullopt;
}

// Records, in order, probe destructions "~name(slot)" and reports "report",
// as one line such as "~A(empty) report"; in the guard-trace tests also
// guard begins "[" and ends "]" (see guard_trace.h), as in "[] ~A(empty) []".
class Trace {
 public:
  static void Start();
  static std::string Stop();
  static void Add(const std::string& word);
};

// What the slot holds, seen without a report or trace entry: the name of the
// probe, "empty", or "empty+block" for a null pointer that owns a count block.
std::string PeekSlot();

// Name of the probe behind `handle`, or "empty"/"empty+block" as above.
std::string Describe(const Handle& handle);

// An IPeriRemInfo that traces its destruction (with what the slot held at
// that moment) and then runs `on_destroy`.
class Probe final : public IPeriRemInfo {
 public:
  explicit Probe(std::string name, std::function<void()> on_destroy = {});
  ~Probe() override;  // NOLINT(bugprone-exception-escape): see its definition

  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  Probe(Probe&&) = delete;
  Probe& operator=(Probe&&) = delete;

  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::function<void()> on_destroy_;
};

Handle MakeProbe(std::string name, std::function<void()> on_destroy = {});

// Checking on, reports thrown as Report; afterwards the slot is emptied with
// checking off and the switch and handler are restored.
class ConnectorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  vek::lang::Assertion::Handler previous_handler_ = nullptr;
  bool previous_checking_ = true;
};

}  // namespace peri_test

#endif  // CONNECTOR_TEST_SUPPORT_H
