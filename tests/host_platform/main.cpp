// Uses the connector with the host's IPeriRemInfo and contract library.
#include <cstdint>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include <i_peri_rem_info.h>
#include <peri_connector.h>
#include <vek_lang.h>

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

class RemInfo final : public IPeriRemInfo {
 public:
  const char* Origin() const override { return "the host's IPeriRemInfo"; }
};

// Throwing carries the report out through the failing call to main's catch; after a handler that
// returns, the default routine would write its line and abort.
void ThrowReport(const char* component, const char*, const char*, std::int32_t,
                 const char* message) {
  throw std::runtime_error(std::string(component) + ": " + message);
}

}  // namespace

int main() {
  PeriConnector::SetIPeriRemInfo(std::make_shared<RemInfo>());
  std::cout << "fetched: " << PeriConnector::GetIPeriRemInfo()->Origin() << '\n';
  PeriConnector::ClearIPeriRemInfo();
  vek::lang::Assertion::SetHandler(&ThrowReport);
  try {
    // The slot is empty again, so Get's pre-condition fails and the handler throws. With checking
    // off, as under VEK_LANG_DBC=0, nothing is thrown and the second line is never printed.
    PeriConnector::GetIPeriRemInfo();
  } catch (const std::runtime_error& report) {
    std::cout << "the host's handler got: " << report.what() << '\n';
  }
  return 0;
}
