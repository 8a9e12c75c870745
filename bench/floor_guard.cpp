/*
 * Copies one shared switch into each guard at construction and reports a failed check by throwing
 * std::logic_error.
 */
#include "floor_guard.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace peri_bench {
namespace {

std::atomic<bool> checking{true};

}  // namespace

FloorGuard::FloorGuard() noexcept : active(checking.load(std::memory_order_relaxed)) {}

FloorGuard::~FloorGuard() = default;

void FloorGuard::Fail(const char* failure_kind, const char* condition, const char* function_name,
                      int line) {
  // Nothing separates failure_kind from condition, so the caller supplies the gap: "pre ", "p",
  // "Get", 7 gives "Get:7: pre p".
  throw std::logic_error(std::string(function_name) + ":" + std::to_string(line) + ": " +
                         failure_kind + condition);
}

}  // namespace peri_bench
