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
#include <cstdio>
#include <memory>

#include <i_peri_rem_info.h>
#include <peri_connector.h>
#include <vek_lang.h>

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

class RemInfo final : public IPeriRemInfo {};

}  // namespace

int main() {
  PeriConnector::SetIPeriRemInfo(std::make_shared<RemInfo>());
  std::shared_ptr<IPeriRemInfo> info = PeriConnector::GetIPeriRemInfo();
  std::printf("%-28s use_count = %ld\n", "fetched a handle:", info.use_count());
  PeriConnector::ClearIPeriRemInfo();
  std::printf("%-28s use_count = %ld\n", "after clearing the slot:", info.use_count());

  vek::lang::DbC::SetChecking(false);
  std::printf("checking off, the empty slot gives %s\n",
              PeriConnector::GetIPeriRemInfo() ? "a handle" : "an empty handle");
  return 0;
}
