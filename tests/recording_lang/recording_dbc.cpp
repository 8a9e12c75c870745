// The recording guard: the stand-in's guard and switch (dbc.cpp), and a
// call to the recorder as a guard begins and ends.
#include <atomic>

#include <vek_lang.h>
#include <vek_lang_recording.h>

namespace vek::lang {
namespace {

std::atomic<bool> checking{true};
std::atomic<recording::Recorder> recorder{nullptr};
std::atomic<bool> turning_switch_over{false};

}  // namespace

DbC::DbC() noexcept : active(checking.load(std::memory_order_relaxed)) {
  if (const recording::Recorder record = recorder.load()) {
    record(*this, true);
    if (turning_switch_over.load()) {
      checking.store(!active);
    }
  }
}

DbC::~DbC() {
  if (const recording::Recorder record = recorder.load()) {
    record(*this, false);
  }
}

void DbC::SetChecking(bool on) noexcept { checking.store(on, std::memory_order_relaxed); }

bool DbC::Checking() noexcept { return checking.load(std::memory_order_relaxed); }

recording::Recorder recording::SetRecorder(Recorder replacement, bool turn_switch_over) noexcept {
  turning_switch_over.store(turn_switch_over);
  return recorder.exchange(replacement);
}

}  // namespace vek::lang
