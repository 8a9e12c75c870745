// The check guard and the checking switch it reads, on their own so that a
// contract library for tests can bring another guard and share the rest.
#include <atomic>

#include <vek_lang.h>

namespace vek::lang {
namespace {

// On by default (VEK_LANG_DBC may turn it off at load, see vek_lang.cpp).
// Constant-initialised, so it is valid before any dynamic initialiser of
// this or a dependent module runs.
std::atomic<bool> checking{true};

}  // namespace

// A check's whole work here: one relaxed load. Both calls stay out of line,
// as the connector meets them in the code base's own library.
DbC::DbC() noexcept : active(checking.load(std::memory_order_relaxed)) {}

DbC::~DbC() = default;

void DbC::SetChecking(bool on) noexcept { checking.store(on, std::memory_order_relaxed); }

bool DbC::Checking() noexcept { return checking.load(std::memory_order_relaxed); }

}  // namespace vek::lang
