#include "platform/frame_policies.h"

#include <algorithm>
#include <utility>

namespace nk {
namespace {

constexpr int kAssumedRefreshHz = 60;  // what a display that does not say most likely runs at

}  // namespace

Pacing::Pacing(const Clock& clock, int refreshHz) : clock_(clock) {
  highRes_ = clock_.queryFrequency(frequency_);
  if (!highRes_) frequency_ = 1000;
  setRefreshRate(refreshHz);
}

void Pacing::setRefreshRate(int hz) {
  if (hz <= 0) hz = kAssumedRefreshHz;
  // A frame timer's firings jitter by a fraction of a millisecond: a tick that comes a little
  // before the refresh is due still gets shown, or a 60 Hz display would get only 40 frames.
  const int64_t period = frequency_ / hz;
  refreshTicks_ = period - std::min(period / 8, frequency_ / 1000);
}

int64_t Pacing::now() const { return highRes_ ? clock_.counter() : clock_.milliseconds(); }

void Pacing::shown() {
  ++presented_;
  nextShowAt_ = now() + refreshTicks_;
}

void Pacing::present(FrameCommands& frame, RenderDevice& target) {
  // The screen already shows this frame, or cannot show a new one yet: a later tick's frame will
  // be shown in its place.
  if ((shownKnown_ && frame == shown_) || now() < nextShowAt_) return;
  frame.replay(target);
  target.present();
  shown();
  std::swap(shown_, frame);
  shownKnown_ = true;
}

void Pacing::presentedThrough() {
  shown();
  shownKnown_ = false;
}

void Deferral::present(FrameCommands& frame, RenderDevice&) {
  ++presented_;
  if (kept_.size() == 2) kept_.erase(kept_.begin());
  kept_.push_back(std::move(frame));
}

void Deferral::flush(RenderDevice& target) {
  for (const FrameCommands& frame : kept_) {
    frame.replay(target);
    target.present();
  }
  kept_.clear();
}

void LatestFrame::present(FrameCommands& frame, RenderDevice&) {
  std::swap(latest_, frame);
  waiting_ = true;
}

void LatestFrame::presentedThrough() {
  ++presented_;
  waiting_ = shownKnown_ = false;
}

void LatestFrame::flush(RenderDevice& target) {
  if (!std::exchange(waiting_, false) || (shownKnown_ && latest_ == shown_)) return;
  latest_.replay(target);
  target.present();
  ++presented_;
  std::swap(shown_, latest_);
  shownKnown_ = true;
}

}  // namespace nk
