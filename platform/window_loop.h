#pragma once
#include <memory>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/render_device.h"

namespace nk {

class WindowDevice;

// How the window's loop keeps time, which differs by platform. A desktop sleeps until a frame
// timer can fire and runs one idle step a pass, on the real clock. A browser runs one pass an
// animation frame and must never wait: the pass runs every idle step that has come due since the
// last one (two on a 60 Hz display, sometimes none on a 144 Hz one), each on a clock set to the
// step's own time, so the frame timers keep 120 steps a second and the game plays the same.
class WindowLoop {
 public:
  virtual ~WindowLoop() = default;
  // The clock the application and its frame timers read.
  virtual Clock& clock() = 0;
  // The device the game draws on, in front of the window's own.
  virtual RenderDevice& frames(WindowDevice& display) = 0;
  // The display's refresh rate changed (0: it does not say).
  virtual void setRefreshRate(int hz) = 0;
  // Before a pass: until the application has work to do or an event came (never in a browser).
  virtual void waitForWork(Application& app) = 0;
  // The pass's idle steps, and its frame on the display when one is due.
  virtual void idle(Application& app) = 0;
};

// This platform's loop, for a window on a display of that refresh rate.
std::unique_ptr<WindowLoop> makeWindowLoop();

// Whether the game draws on the window with SDL's accelerated renderer where it offers the blend
// factors (desktop), or always with our own rasteriser, whose pixels every build shares (browser).
bool windowDrawsWithRenderer();

}  // namespace nk
