// Calls the connector's operations through pointers, each call checked by
// Control Flow Guard (this program is built with /guard:cf), and lets the
// connector destroy the object it holds: a call from the DLL through the
// program's own vtable, checked by the DLL's guard.
#include <iostream>
#include <memory>

#include <i_peri_rem_info.h>
#include <peri_connector.h>

namespace {

using vek::ctlrsvc::peripherals::IPeriRemInfo;
using vek::ctlrsvc::peripherals::PeriConnector;

class RemInfo final : public IPeriRemInfo {
 public:
  RemInfo() = default;
  RemInfo(const RemInfo&) = delete;
  RemInfo& operator=(const RemInfo&) = delete;
  RemInfo(RemInfo&&) = delete;
  RemInfo& operator=(RemInfo&&) = delete;
  ~RemInfo() override { std::cout << "object destroyed\n"; }
};

struct Operations {
  void (*set)(std::shared_ptr<IPeriRemInfo>);
  std::shared_ptr<IPeriRemInfo> (*get)();
  void (*clear)();
};

const Operations operations = {&PeriConnector::SetIPeriRemInfo, &PeriConnector::GetIPeriRemInfo,
                               &PeriConnector::ClearIPeriRemInfo};

}  // namespace

int main() {
  // Read through a volatile pointer: the compiler cannot turn the calls
  // into direct ones.
  const Operations* volatile table = &operations;
  table->set(std::make_shared<RemInfo>());
  std::cout << "fetched a handle: use_count = " << table->get().use_count() << '\n';
  table->clear();  // destroys the object, whose last reference the slot held
  std::cout << "cleared\n";
  return 0;
}
