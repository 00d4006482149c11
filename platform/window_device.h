#pragma once
#include <memory>
#include <string>

#include "platform/render_device.h"

struct SDL_Renderer;
struct SDL_Window;

namespace nk {

// The device that draws into the game's window, and what only a window's device knows.
class WindowDevice {
 public:
  virtual ~WindowDevice() = default;
  virtual RenderDevice& device() = 0;
  // SDL threw the renderer's textures away (a render-device reset); a device that keeps its own
  // pixels does not mind.
  virtual void markLost() = 0;
  // How many times a second the window's display refreshes; 0 when it does not say.
  virtual int refreshRate() const = 0;
};

// SDL's accelerated renderer when it offers custom blend factors, otherwise our software
// rasteriser shown through a streaming texture. Nothing, with the message that says which
// renderer failed in failure, when neither can be had.
std::unique_ptr<WindowDevice> createWindowDevice(SDL_Window* window, int width, int height,
                                                 std::string& failure);

// The refresh rate of the display the renderer's window is on; 0 when it does not say.
int displayRefreshRate(SDL_Renderer* renderer);

}  // namespace nk
