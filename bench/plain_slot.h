// A slot like the connector's, in a shared library of its own, without any
// contract check: what GetIPeriRemInfo would cost without its guard. Lets the
// benchmark split the connector's cost into the call through the dynamic
// linker's tables and the guard.
#ifndef PERI_BENCH_PLAIN_SLOT_H
#define PERI_BENCH_PLAIN_SLOT_H

#include <memory>

#include <i_peri_rem_info.h>
#include <peri_bench_plain_slot_export.h>

namespace peri_bench::plain_slot {

using Handle = std::shared_ptr<vek::ctlrsvc::peripherals::IPeriRemInfo>;

PERI_BENCH_PLAIN_SLOT_EXPORT void Set(Handle handle);
PERI_BENCH_PLAIN_SLOT_EXPORT Handle Get();

}  // namespace peri_bench::plain_slot

#endif  // PERI_BENCH_PLAIN_SLOT_H
