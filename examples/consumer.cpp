// Walks through the connector's life cycle and prints who owns the object at
// each step and where it is destroyed.
#include <cstdint>
#include <iomanip>
#include <iostream>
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

constexpr int kStepWidth = 44;

void Show(const char* step, const std::shared_ptr<IPeriRemInfo>& handle) {
  std::cout << std::left << std::setw(kStepWidth) << step << " use_count = " << handle.use_count()
            << '\n';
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
  std::cout << "provider deposits its object:\n";
  demo::StartProvider();

  auto first = PeriConnector::GetIPeriRemInfo();
  Show("consumer fetches a handle (slot + first):", first);
  {
    auto second = PeriConnector::GetIPeriRemInfo();
    Show("consumer fetches another (slot + 2):", second);
  }
  Show("the second handle is dropped:", first);

  std::cout << "provider clears the slot:\n";
  demo::StopProvider();
  Show("the object lives on in the consumer:", first);

  std::cout << "consumer drops its last handle:\n";
  first.reset();

  std::cout << "a consumer asks the empty slot:\n";
  vek::lang::Assertion::SetHandler(&ThrowReport);
  try {
    auto none = PeriConnector::GetIPeriRemInfo();
  } catch (const std::runtime_error& report) {
    std::cout << "  contract report: " << report.what() << '\n';
  }
  return 0;
}
