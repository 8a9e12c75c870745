// Walks through the connector's life cycle and prints who owns the object at
// each step and where it is destroyed.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include <i_peri_rem_info.h>
#include <peri_connector.h>
#include <provider.h>
#include <vek_lang.h>

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

void Show(const char* step, const std::shared_ptr<IPeriRemInfo>& handle) {
  std::printf("%-44s use_count = %ld\n", step, handle.use_count());
}

// Turns a contract report into an exception, so that the demo can show one
// and carry on instead of aborting.
void ThrowReport(const char* component, const char* file, const char* function, std::int32_t line,
                 const char* message) {
  throw std::runtime_error(std::string("[") + component + "] " + file + ":" + std::to_string(line) +
                           ": " + function + ": " + message);
}

}  // namespace

int main() {
  std::puts("provider deposits its object:");
  demo::StartProvider();

  auto first = PeriConnector::GetIPeriRemInfo();
  Show("consumer fetches a handle (slot + first):", first);
  {
    auto second = PeriConnector::GetIPeriRemInfo();
    Show("consumer fetches another (slot + 2):", second);
  }
  Show("the second handle is dropped:", first);

  std::puts("provider clears the slot:");
  demo::StopProvider();
  Show("the object lives on in the consumer:", first);

  std::puts("consumer drops its last handle:");
  first.reset();

  std::puts("a consumer asks the empty slot:");
  vek::lang::Assertion::SetHandler(&ThrowReport);
  try {
    auto none = PeriConnector::GetIPeriRemInfo();
  } catch (const std::runtime_error& report) {
    std::printf("  contract report: %s\n", report.what());
  }
  return 0;
}
