/*
 * Holds the trace and the fixture that the connector's tests share. Reports and probe destructions
 * add words to one string between Start and Stop; outside that span they are dropped. A dying
 * probe looks at the slot with tracing and checking off, and both are put back before its own
 * entry is added.
 */
#include "connector_test_support.h"

#include <utility>

namespace peri_test {
namespace {

bool tracing = false;
std::string trace;

}  // namespace

void ThrowReport(const char* component, const char* file, const char* function, std::int32_t line,
                 const char* message) {
  Trace::Add("report");
  // Throwing leaves Assertion::fatal before it prints or aborts.
  throw Report{component, file, function, line, message};
}

void Trace::Start() {
  trace.clear();
  tracing = true;
}

std::string Trace::Stop() {
  tracing = false;
  return std::exchange(trace, {});
}

void Trace::Add(const std::string& word) {
  if (!tracing) {
    return;
  }
  // Words apart, but a guard's brackets close round what it saw: "[report]".
  if (!trace.empty() && trace.back() != '[' && word != "]") {
    trace += ' ';
  }
  trace += word;
}

std::string Describe(const Handle& handle) {
  if (handle == nullptr) {
    // A null shared_ptr can still own a count block, which a nonzero count gives away.
    return handle.use_count() == 0 ? "empty" : "empty+block";
  }
  const auto* probe = dynamic_cast<const Probe*>(handle.get());
  return probe != nullptr ? probe->name() : "unknown";
}

std::string PeekSlot() {
  const bool was_tracing = std::exchange(tracing, false);
  const bool was_checking = vek::lang::DbC::Checking();
  vek::lang::DbC::SetChecking(false);
  std::string held = Describe(PeriConnector::GetIPeriRemInfo());
  // Also undoes a turn of the switch by a guard made during the Get.
  vek::lang::DbC::SetChecking(was_checking);
  tracing = was_tracing;
  return held;
}

Probe::Probe(std::string name, std::function<void()> on_destroy)
    : name_(std::move(name)), on_destroy_(std::move(on_destroy)) {}

// A failure to allocate the trace entry ends the test program, as it should.
// NOLINTNEXTLINE(bugprone-exception-escape)
Probe::~Probe() {
  Trace::Add("~" + name_ + "(" + PeekSlot() + ")");
  // Runs after the entry is added, so words from the callback follow it.
  if (on_destroy_) {
    on_destroy_();
  }
}

Handle MakeProbe(std::string name, std::function<void()> on_destroy) {
  return std::make_shared<Probe>(std::move(name), std::move(on_destroy));
}

void ConnectorTest::SetUp() {
  previous_checking_ = vek::lang::DbC::Checking();
  vek::lang::DbC::SetChecking(true);
  previous_handler_ = vek::lang::Assertion::SetHandler(&ThrowReport);
}

void ConnectorTest::TearDown() {
  // Comes before the Clear, so that a probe destroyed there adds nothing to the trace.
  Trace::Stop();
  vek::lang::DbC::SetChecking(false);
  PeriConnector::ClearIPeriRemInfo();
  vek::lang::DbC::SetChecking(previous_checking_);
  vek::lang::Assertion::SetHandler(previous_handler_);
}

}  // namespace peri_test
