/*
 * Writes guards into the shared trace as brackets; tracing starts before the recorder is
 * installed, since Add drops words while tracing is off.
 */
#include "guard_trace.h"

#include <vek_lang_recording.h>

#include "connector_test_support.h"

namespace peri_test {
namespace {

void RecordGuard(const vek::lang::DbC& /*guard*/, bool begins) noexcept {
  Trace::Add(begins ? "[" : "]");
}

}  // namespace

void StartGuardTrace(bool turn_switch_over) {
  Trace::Start();
  vek::lang::recording::SetRecorder(&RecordGuard, turn_switch_over);
}

void StopGuardTrace() { vek::lang::recording::SetRecorder(nullptr); }

}  // namespace peri_test
