// Guards in the trace, for the programs built against the recording
// contract library (tests/recording_lang): "[" when a guard is made, "]"
// when it ends.
#ifndef GUARD_TRACE_H
#define GUARD_TRACE_H

namespace peri_test {

// Starts the trace (Trace::Start) with guards in it. With
// `turn_switch_over` each guard, once made, turns the checking switch over,
// so that the switch then says the opposite of the guard's boolean.
void StartGuardTrace(bool turn_switch_over = false);

// Stops recording guards; the trace itself is stopped by Trace::Stop.
void StopGuardTrace();

}  // namespace peri_test

#endif  // GUARD_TRACE_H
