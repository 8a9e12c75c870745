// The tests' own contract library: the stand-in's vek::lang (its header
// <vek_lang.h> and every source but the guard's) with a guard that reports
// to a recorder each time it is made and ended. The tests that trace guards
// build the connector against it; the shipped stand-in has no such hook.
#ifndef VEK_LANG_RECORDING_H
#define VEK_LANG_RECORDING_H

#include <vek_lang.h>
#include <vek_lang_export.h>

namespace vek::lang::recording {

// Called on the guard's thread with `begins` true once a guard's
// constructor has set `active`, and with `begins` false as its destructor
// runs.
using Recorder = void (*)(const DbC& guard, bool begins) noexcept;

// Installs the recorder (null records nothing, the default) and whether each
// guard, once made and recorded, turns the switch over, so that the switch
// then says the opposite of that guard's boolean. Install it while no guard
// exists. Returns the recorder it replaces.
VEK_LANG_EXPORT Recorder SetRecorder(Recorder recorder, bool turn_switch_over = false) noexcept;

}  // namespace vek::lang::recording

#endif  // VEK_LANG_RECORDING_H
