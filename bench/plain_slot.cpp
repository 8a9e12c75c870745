#include "plain_slot.h"

#include <utility>

namespace peri_bench::plain_slot {
namespace {

// Built like the connector's slot: constant-initialised, internal.
Handle slot;

}  // namespace

void Set(Handle handle) { slot = std::move(handle); }

Handle Get() { return slot; }

}  // namespace peri_bench::plain_slot
