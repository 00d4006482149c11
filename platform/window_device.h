#pragma once
#include <memory>
#include <string>

#include "platform/picture_fit.h"
#include "platform/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace nk {

// The device that draws the game's picture for the window, and shows it there fitted to the
// window's size: letterboxed, at whole scales when it is sharp.
class WindowDevice {
 public:
  // Takes the renderer over; the picture is width x height.
  WindowDevice(SDL_Renderer* renderer, int width, int height);
  virtual ~WindowDevice();
  WindowDevice(const WindowDevice&) = delete;
  WindowDevice& operator=(const WindowDevice&) = delete;

  virtual RenderDevice& device() = 0;
  // SDL threw the renderer's textures away (a render-device reset); a device that keeps its own
  // pixels does not mind.
  virtual void markLost() = 0;
  // Shows the last picture again, fitted to the window as it is now (after a resize).
  virtual void showAgain() = 0;

  // How many times a second the window's display refreshes; 0 when it does not say.
  int refreshRate() const;
  void setScaling(Scaling scaling) { scaling_ = scaling; }
  // Where the picture lies in the window's drawable area now, in its pixels.
  PictureRect pictureRect() const;
  // A point of the window, in its units (a high-DPI display has more pixels to a unit), as a pixel
  // of the picture.
  PicturePoint pictureAt(int x, int y) const;

 protected:
  // Black bars and the picture in pictureRect(), presented; the renderer draws into the window,
  // not into a picture.
  void showPicture(SDL_Texture* picture);
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Renderer* renderer_;
  int width_, height_;
  Scaling scaling_ = Scaling::Sharp;
  // The window's drawable size as it was last read; SDL tells the size of a picture drawn into
  // in its place on some renderers.
  mutable int shownWidth_ = 0, shownHeight_ = 0;
};

// SDL's accelerated renderer when it may draw (withRenderer) and offers custom blend factors and
// drawing into a texture, otherwise our software rasteriser, its frames streamed to the window. Nothing, with
// the message that says which renderer failed in failure, when neither can be had.
std::unique_ptr<WindowDevice> createWindowDevice(SDL_Window* window, int width, int height, bool withRenderer,
                                                 std::string& failure);

}  // namespace nk
