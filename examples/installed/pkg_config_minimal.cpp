// The smallest consumer, which does not call the contract library, built
// against an installed PeriConnector with pkg-config and nothing else:
//
//   export PKG_CONFIG_PATH=<prefix>/lib/pkgconfig
//   c++ -std=c++17 pkg_config_minimal.cpp -o pkg_config_minimal
//       $(pkg-config --cflags --libs peri_connector)
//       -Wl,-rpath,"$(pkg-config --variable=libdir peri_connector)"
#include <iostream>
#include <memory>

#include <i_peri_rem_info.h>
#include <peri_connector.h>

namespace {

class RemInfo final : public vek::ctlrsvc::peripherals::IPeriRemInfo {};

}  // namespace

int main() {
  using vek::ctlrsvc::peripherals::PeriConnector;
  PeriConnector::SetIPeriRemInfo(std::make_shared<RemInfo>());
  std::cout << "fetched a handle: use_count = " << PeriConnector::GetIPeriRemInfo().use_count()
            << '\n';
  PeriConnector::ClearIPeriRemInfo();
  return 0;
}
