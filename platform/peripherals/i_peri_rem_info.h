/// \file
/// \brief Stand-in for the peripherals component's declaration of
/// IPeriRemInfo.
///
/// The connector only holds handles to the object and needs no more than the
/// class's name and namespace; a code base with the component's own
/// declaration builds the connector against that instead.
#ifndef I_PERI_REM_INFO_H
#define I_PERI_REM_INFO_H

namespace vek::ctlrsvc::peripherals {

/// \brief The peripherals component's remote-information interface
/// (stand-in).
///
/// A provider derives its object from it and deposits a
/// `std::shared_ptr<IPeriRemInfo>` with PeriConnector::SetIPeriRemInfo. The
/// virtual destructor lets the last handle, wherever it is dropped, destroy
/// the provider's derived object. Objects are neither copied nor moved: they
/// are shared through handles.
class IPeriRemInfo {
 public:
  /// \brief Destroys the provider's object through the interface.
  virtual ~IPeriRemInfo() = default;

  IPeriRemInfo(const IPeriRemInfo&) = delete;
  IPeriRemInfo& operator=(const IPeriRemInfo&) = delete;
  IPeriRemInfo(IPeriRemInfo&&) = delete;
  IPeriRemInfo& operator=(IPeriRemInfo&&) = delete;

 protected:
  /// \brief Made only as the base of a provider's object.
  IPeriRemInfo() = default;
};

}  // namespace vek::ctlrsvc::peripherals

#endif  // I_PERI_REM_INFO_H
