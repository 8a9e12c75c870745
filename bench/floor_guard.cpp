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

void FloorGuard::Fail(const char* component, const char* file, const char* function, int line,
                      const char* message) {
  throw std::logic_error(std::string("[") + component + "] " + file + ":" + std::to_string(line) +
                         ": " + function + ": " + message);
}

}  // namespace peri_bench
