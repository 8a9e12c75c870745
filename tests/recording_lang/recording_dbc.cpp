// The recording guard: the stand-in's, and a call to the recorder as it
// begins and ends.
#include <atomic>

#include <vek_lang.h>
#include <vek_lang_recording.h>

#include "checking_switch.h"

namespace vek::lang {
namespace {

std::atomic<recording::Recorder> recorder{nullptr};
std::atomic<bool> turning_switch_over{false};

}  // namespace

DbC::DbC() noexcept : active(detail::checking.load(std::memory_order_relaxed)) {
  if (const recording::Recorder record = recorder.load()) {
    record(*this, true);
    if (turning_switch_over.load()) {
      detail::checking.store(!active);
    }
  }
}

DbC::~DbC() {
  if (const recording::Recorder record = recorder.load()) {
    record(*this, false);
  }
}

recording::Recorder recording::SetRecorder(Recorder replacement, bool turn_switch_over) noexcept {
  turning_switch_over.store(turn_switch_over);
  return recorder.exchange(replacement);
}

}  // namespace vek::lang
