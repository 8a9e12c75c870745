// A consumer in one file, built against an installed PeriConnector with
// pkg-config:
//
//   export PKG_CONFIG_PATH=<prefix>/lib/pkgconfig
//   c++ -std=c++17 pkg_config_consumer.cpp -o pkg_config_consumer
//       $(pkg-config --cflags --libs peri_connector vek_lang)
//       -Wl,-rpath,"$(pkg-config --variable=libdir peri_connector)"
//
// (one command; the run path lets the program find the libraries). It uses
// vek_lang to turn checking off; peri_connector brings the IPeriRemInfo
// declaration.
#include <iomanip>
#include <iostream>
#include <memory>

#include <i_peri_rem_info.h>
#include <peri_connector.h>
#include <vek_lang.h>

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

class RemInfo final : public IPeriRemInfo {};

constexpr int kStepWidth = 28;

void Show(const char* step, const std::shared_ptr<IPeriRemInfo>& handle) {
  std::cout << std::left << std::setw(kStepWidth) << step << " use_count = " << handle.use_count()
            << '\n';
}

}  // namespace

int main() {
  PeriConnector::SetIPeriRemInfo(std::make_shared<RemInfo>());
  std::shared_ptr<IPeriRemInfo> info = PeriConnector::GetIPeriRemInfo();
  Show("fetched a handle:", info);
  PeriConnector::ClearIPeriRemInfo();
  Show("after clearing the slot:", info);

  vek::lang::DbC::SetChecking(false);
  std::cout << "checking off, the empty slot gives "
            << (PeriConnector::GetIPeriRemInfo() ? "a handle" : "an empty handle") << '\n';
  return 0;
}
