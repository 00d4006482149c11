#include <SDL_stdinc.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

#include "platform/event_wait.h"
#include "platform/frame_policies.h"
#include "platform/frame_recorder.h"
#include "platform/run_signals.h"
#include "platform/window_device.h"
#include "platform/window_loop.h"

namespace nk {
namespace {

class DesktopLoop final : public WindowLoop {
 public:
  Clock& clock() override { return clock_; }

  // Frames reach the display at most once a refresh and only when they change; with
  // NOKTURO_PACING=off every tick's frame is presented as the game draws it, for comparing the two.
  RenderDevice& frames(WindowDevice& display) override {
    const char* pacing = SDL_getenv("NOKTURO_PACING");
    if (pacing != nullptr && std::string_view(pacing) == "off") return display.device();
    pacing_ = std::make_unique<Pacing>(clock_, display.refreshRate());
    paced_ = std::make_unique<FrameRecorder>(display.device(), *pacing_);
    return *paced_;
  }
  void setRefreshRate(int hz) override {
    if (pacing_) pacing_->setRefreshRate(hz);
  }
  void waitForWork(Application& app) override;
  void idle(Application& app) override { app.idle(); }

 private:
  SystemClock clock_;
  std::unique_ptr<Pacing> pacing_;
  std::unique_ptr<FrameRecorder> paced_;
};

// Sleeps until the next firing the idle slot or a timer can make, instead of spinning the loop;
// an event ends the wait early and stays in the queue, in the order it came. The last fraction
// of a millisecond is spun here, so frames keep their rate and a pass is a frame or a batch of
// events. A signal does not wake SDL's wait, so no wait is longer than kLongestWaitMs.
void DesktopLoop::waitForWork(Application& app) {
  int64_t frequency = 1000;
  const bool highRes = clock_.queryFrequency(frequency);
  const auto now = [&] { return highRes ? clock_.counter() : clock_.milliseconds(); };
  constexpr int64_t kSpinUs = 300, kLongestWaitMs = 50;
  for (;;) {
    const int64_t due = app.nextWorkAt();
    const int64_t at = now();
    if (due <= at) return;
    const int64_t remainingUs =
        due == Application::kNever ? kLongestWaitMs * 1000 : (due - at) * 1'000'000 / frequency;
    if (remainingUs > 2000) {
      const int64_t timeoutMs = std::min(kLongestWaitMs, (remainingUs - kSpinUs) / 1000);
      if (waitForEvent(static_cast<int>(timeoutMs)) || quitSignalled() || due == Application::kNever) {
        return;
      }
    } else if (remainingUs > kSpinUs) {
      std::this_thread::sleep_for(std::chrono::microseconds(remainingUs - kSpinUs));
    } else {
      while (now() < due) {}
      return;
    }
  }
}

}  // namespace

std::unique_ptr<WindowLoop> makeWindowLoop() { return std::make_unique<DesktopLoop>(); }

bool windowDrawsWithRenderer() { return true; }

}  // namespace nk
