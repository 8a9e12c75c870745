// The peripherals component's remote-information interface, as providers and
// consumers of the connector see it. The connector itself only holds handles
// to it and needs no more than a forward declaration.
//
// This is a stand-in for the component's own declaration: the connector
// depends on nothing but the class's name and namespace.
#ifndef I_PERI_REM_INFO_H
#define I_PERI_REM_INFO_H

namespace vek::ctlrsvc::peripherals {

class IPeriRemInfo {
 public:
  virtual ~IPeriRemInfo() = default;

  IPeriRemInfo(const IPeriRemInfo&) = delete;
  IPeriRemInfo& operator=(const IPeriRemInfo&) = delete;
  IPeriRemInfo(IPeriRemInfo&&) = delete;
  IPeriRemInfo& operator=(IPeriRemInfo&&) = delete;

 protected:
  IPeriRemInfo() = default;
};

}  // namespace vek::ctlrsvc::peripherals

#endif  // I_PERI_REM_INFO_H
