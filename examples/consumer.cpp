// The connector as a module of the process meets it: a provider module
// (provider.cpp) deposits its object, this program fetches handles to it,
// the provider clears the slot, and the object lives on until the last
// handle is dropped. Each step prints the handle's use count.
//
// Started with --ask-empty-slot, the program breaks the calling order
// instead: it asks the empty slot, and the contract library's default
// routine writes the report to stderr and aborts the process.
#include <iomanip>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <i_peri_rem_info.h>
#include <peri_connector.h>
#include <provider.h>

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

constexpr int kStepWidth = 44;

void Show(const char* step, const std::shared_ptr<IPeriRemInfo>& handle) {
  std::cout << std::left << std::setw(kStepWidth) << step << " use_count = " << handle.use_count()
            << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, std::next(argv, argc));
  if (arguments.size() == 2 && arguments[1] == "--ask-empty-slot") {
    std::cout << "a consumer asks the empty slot (nothing deposited):\n" << std::flush;
    PeriConnector::GetIPeriRemInfo();  // reported; the default routine aborts
    return 0;                          // not reached
  }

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
  return 0;
}
