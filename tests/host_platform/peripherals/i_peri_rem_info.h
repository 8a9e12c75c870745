// The host's declaration of IPeriRemInfo, with a member of its own.
#ifndef HOST_I_PERI_REM_INFO_H
#define HOST_I_PERI_REM_INFO_H

namespace vek::ctlrsvc::peripherals {

class IPeriRemInfo {
 public:
  virtual ~IPeriRemInfo() = default;
  virtual const char* Origin() const = 0;

  IPeriRemInfo(const IPeriRemInfo&) = delete;
  IPeriRemInfo& operator=(const IPeriRemInfo&) = delete;
  IPeriRemInfo(IPeriRemInfo&&) = delete;
  IPeriRemInfo& operator=(IPeriRemInfo&&) = delete;

 protected:
  IPeriRemInfo() = default;
};

}  // namespace vek::ctlrsvc::peripherals

#endif  // HOST_I_PERI_REM_INFO_H
