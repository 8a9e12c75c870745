// The check guard, on its own so that a contract library for tests can bring
// another guard and share the rest.
#include <atomic>

#include <vek_lang.h>

#include "checking_switch.h"

namespace vek::lang {

// A check's whole work here: one relaxed load. Both calls stay out of line,
// as the connector meets them in the code base's own library.
DbC::DbC() noexcept : active(detail::checking.load(std::memory_order_relaxed)) {}

DbC::~DbC() = default;

}  // namespace vek::lang
