#include "floor_guard.h"

#include <atomic>

namespace peri_bench {
namespace {

std::atomic<bool> checking{true};

}  // namespace

FloorGuard::FloorGuard() noexcept : active(checking.load(std::memory_order_relaxed)) {}

FloorGuard::~FloorGuard() = default;

}  // namespace peri_bench
