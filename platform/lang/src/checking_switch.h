// The process-wide checking switch, shared by the contract library's own
// sources: vek_lang.cpp sets it (VEK_LANG_DBC at load, DbC::SetChecking),
// the guard reads it. Hidden, like everything the library does not export.
#ifndef VEK_LANG_CHECKING_SWITCH_H
#define VEK_LANG_CHECKING_SWITCH_H

#include <atomic>

namespace vek::lang::detail {

// On by default; true means that conditions are evaluated.
extern std::atomic<bool> checking;

}  // namespace vek::lang::detail

#endif  // VEK_LANG_CHECKING_SWITCH_H
