#include <emscripten.h>

#include <cmath>

#include "platform/due_steps.h"
#include "platform/frame_policies.h"
#include "platform/frame_recorder.h"
#include "platform/window_device.h"
#include "platform/window_loop.h"

namespace nk {
namespace {

constexpr int64_t kTicksPerMs = VirtualClock::kFrequency / 1000;

class BrowserLoop final : public WindowLoop {
 public:
  Clock& clock() override { return clock_; }
  RenderDevice& frames(WindowDevice& display) override {
    frames_ = std::make_unique<FrameRecorder>(display.device(), latest_);
    return *frames_;
  }
  void setRefreshRate(int) override {}
  void waitForWork(Application&) override {}
  void idle(Application& app) override;

 private:
  static int64_t realTicks() { return std::llround(emscripten_get_now() * kTicksPerMs); }

  // The frame timers read this clock: it stands at each step's own time while the step runs and
  // follows the page's clock in between (due_steps.h).
  VirtualClock clock_;
  int64_t offset_ = realTicks();  // the page's clock when the game began
  LatestFrame latest_;
  std::unique_ptr<FrameRecorder> frames_;
};

void BrowserLoop::idle(Application& app) {
  runDueSteps(app, clock_, realTicks() - offset_);
  if (frames_) frames_->flush();
}

}  // namespace

std::unique_ptr<WindowLoop> makeWindowLoop() { return std::make_unique<BrowserLoop>(); }

bool windowDrawsWithRenderer() { return false; }

}  // namespace nk
