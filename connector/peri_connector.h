/// \file
/// \brief The process-wide connector to the peripherals component's
/// IPeriRemInfo object.
///
/// One provider module deposits a shared handle to the object, any module
/// fetches its own copy, and the provider empties the slot when the object is
/// to be retired. Handles share ownership: the object lives until the last
/// handle anywhere is dropped and is destroyed by the deleter its provider
/// chose.
///
///     PeriConnector::SetIPeriRemInfo(std::make_shared<RemInfo>());  // provider
///     auto info = PeriConnector::GetIPeriRemInfo();                 // consumer
///     PeriConnector::ClearIPeriRemInfo();                           // provider
///
/// **Reports.** Every operation checks the slot's state through vek::lang.
/// While checking is on, a failed condition goes to
/// `vek::lang::Assertion::fatal` with component `"PERIPHERALS"`, file
/// `"connector/src/peri_connector.cpp"`, the operation's qualified name, the
/// line of the check and the message given with the condition below; it does
/// not return (the default routine writes one line to stderr and aborts; a
/// handler installed with `vek::lang::Assertion::SetHandler` may throw, and
/// the exception leaves the operation with nothing leaked: the slot untouched
/// after a failed pre-condition, already changed after a failed
/// post-condition). While checking is off (see vek_lang.h for the switch and
/// the environment variable `VEK_LANG_DBC`), each operation completes as its
/// "Checking off" paragraph says.
///
/// **Concurrency.** No lock is taken and no thread started; only the handles'
/// use counts change atomically. GetIPeriRemInfo calls may run on any number
/// of threads at once; SetIPeriRemInfo and ClearIPeriRemInfo must not overlap
/// any call of the three, and keeping them apart is the callers' duty.
///
/// **Lifetime.** A reference the slot still holds when the connector is
/// unloaded or the process ends is dropped then, by the connector's
/// exit-time release; if it was the last, the object is destroyed there.
/// - On Windows the release runs inside the connector DLL's detach
///   notification (`DLL_PROCESS_DETACH`), under the loader lock. A destructor
///   that runs there must not wait for other threads or load libraries:
///   either can deadlock the process.
/// - The object's destructor and deleter are the provider's code. The
///   provider must clear the slot (and consumers drop their handles) before
///   its own module is unloaded, or the release calls into unmapped code.
///   Linux built with GCC can hide this mistake: `dlclose` leaves a library
///   that carries a GNU unique symbol (`std::make_shared` can give a provider
///   one; `readelf --dyn-syms` shows `UNIQUE`) mapped, where Windows'
///   `FreeLibrary` unmaps the DLL and the program crashes at the last drop.
///   A provider built with `-fno-gnu-unique` (GCC), or with Clang, shows the
///   mistake on Linux too.
/// - At process exit the order in which the modules' static objects are
///   destroyed decides where a still-deposited object dies. A module is
///   normally torn down before the libraries it links, so the object of a
///   provider that links the connector then outlives the provider's own
///   statics; clear the slot before the process ends to keep its
///   destruction in ordinary code.
#ifndef PERI_CONNECTOR_H
#define PERI_CONNECTOR_H

#include <memory>

#include <peri_connector_export.h>

namespace vek::ctlrsvc::peripherals {

class IPeriRemInfo;

/// \brief The slot holding the process's one shared handle to IPeriRemInfo.
///
/// Calling order: SetIPeriRemInfo, any number of GetIPeriRemInfo, then
/// ClearIPeriRemInfo; then the cycle may start again. The slot counts as set
/// when its stored pointer is non-null (a handle that owns a count block but
/// stores null counts as empty).
class PeriConnector {
 public:
  /// \brief Deposits `rem_info`; the slot keeps a reference of its own.
  /// \param rem_info the handle to deposit.
  /// \pre The slot is empty; else reported:
  ///      `pre-condition failure: rem_connection == 0`.
  /// \post The slot is set; when `rem_info` is empty, reported:
  ///       `post-condition failure: rem_connection != 0`.
  /// \par Checking off
  /// Replaces any handle in the slot; the replaced object, if this was its
  /// last reference, is destroyed with the new handle already in place.
  PERI_CONNECTOR_EXPORT static void SetIPeriRemInfo(std::shared_ptr<IPeriRemInfo> rem_info);

  /// \brief Returns a new handle sharing ownership of the deposited object.
  /// \return a handle that keeps the object alive while it is held, even
  ///         after the slot is cleared.
  /// \pre The slot is set; else reported:
  ///      `pre-condition failure: rem_connection != 0`.
  /// \par Checking off
  /// Returns a copy of the slot, empty when the slot is.
  PERI_CONNECTOR_EXPORT static std::shared_ptr<IPeriRemInfo> GetIPeriRemInfo();

  /// \brief Drops the slot's reference.
  ///
  /// Handles fetched earlier stay valid; if the slot held the last one, the
  /// object is destroyed here, with the slot already empty. The provider
  /// calls it before its module is unloaded (see the file's "Lifetime").
  /// \pre The slot is set; else reported:
  ///      `pre-condition failure: rem_connection != 0`.
  /// \post The slot is empty; else reported:
  ///       `post-condition failure: rem_connection == 0`.
  /// \par Checking off
  /// Empties the slot whatever it held.
  PERI_CONNECTOR_EXPORT static void ClearIPeriRemInfo();
};

}  // namespace vek::ctlrsvc::peripherals

#endif  // PERI_CONNECTOR_H
