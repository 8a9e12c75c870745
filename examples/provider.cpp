/*
 * Deposits one RemInfo in the connector's slot and later empties it, printing at construction and
 * destruction to show when the object really dies.
 */
#include <provider.h>

#include <iostream>
#include <memory>

#include <i_peri_rem_info.h>
#include <peri_connector.h>

namespace demo {
namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

class RemInfo final : public IPeriRemInfo {
 public:
  RemInfo() { std::cout << "  [provider] RemInfo created\n"; }
  ~RemInfo() override { std::cout << "  [provider] RemInfo destroyed\n"; }

  RemInfo(const RemInfo&) = delete;
  RemInfo& operator=(const RemInfo&) = delete;
  RemInfo(RemInfo&&) = delete;
  RemInfo& operator=(RemInfo&&) = delete;
};

}  // namespace

void StartProvider() {
  // The slot keeps its own reference; this handle ends with the function.
  PeriConnector::SetIPeriRemInfo(std::make_shared<RemInfo>());
}

// Needs a prior StartProvider; a consumer's remaining handle delays the destructor's line until
// that handle drops.
void StopProvider() { PeriConnector::ClearIPeriRemInfo(); }

}  // namespace demo
