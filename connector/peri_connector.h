// The process-wide connector to the peripherals component's IPeriRemInfo
// object.
//
// One provider module deposits a shared handle to the object, any module
// fetches its own copy, and the provider empties the slot when the object is
// to be retired. Handles share ownership: the object lives until the last
// handle anywhere is dropped and is destroyed by the deleter its provider
// chose.
//
//   PeriConnector::SetIPeriRemInfo(std::make_shared<RemInfo>());  // provider
//   auto info = PeriConnector::GetIPeriRemInfo();                 // consumer
//   PeriConnector::ClearIPeriRemInfo();                           // provider
//
// Every operation checks the slot's state through vek::lang. While checking is
// on, a failed condition goes to vek::lang::Assertion::fatal with component
// "PERIPHERALS" and never returns; while it is off, each operation completes
// as described under "checking off".
//
// Concurrency: GetIPeriRemInfo calls may overlap each other. SetIPeriRemInfo
// and ClearIPeriRemInfo must not overlap any other call; the callers keep them
// apart. No lock is taken; only the handles' use counts change atomically.
#ifndef PERI_CONNECTOR_H
#define PERI_CONNECTOR_H

#include <memory>

#include <peri_connector_export.h>

namespace vek::ctlrsvc::peripherals {

class IPeriRemInfo;

class PeriConnector {
 public:
  // Deposits `rem_info`; the slot keeps a reference of its own.
  // Requires: the slot is empty ("pre-condition failure: rem_connection == 0").
  // Ensures: the slot is set ("post-condition failure: rem_connection != 0"
  // when `rem_info` is empty).
  // Checking off: replaces any handle in the slot; the replaced object, if this
  // was its last reference, is destroyed with the new handle already in place.
  PERI_CONNECTOR_EXPORT static void SetIPeriRemInfo(std::shared_ptr<IPeriRemInfo> rem_info);

  // Returns a new handle sharing ownership of the deposited object.
  // Requires: the slot is set ("pre-condition failure: rem_connection != 0").
  // Checking off: returns a copy of the slot, empty when the slot is.
  PERI_CONNECTOR_EXPORT static std::shared_ptr<IPeriRemInfo> GetIPeriRemInfo();

  // Drops the slot's reference. Handles fetched earlier stay valid; if the
  // slot held the last one, the object is destroyed here, with the slot
  // already empty.
  // Requires: the slot is set ("pre-condition failure: rem_connection != 0").
  // Ensures: the slot is empty ("post-condition failure: rem_connection == 0").
  // Checking off: empties the slot whatever it held.
  PERI_CONNECTOR_EXPORT static void ClearIPeriRemInfo();
};

}  // namespace vek::ctlrsvc::peripherals

#endif  // PERI_CONNECTOR_H
