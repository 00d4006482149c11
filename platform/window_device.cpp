/*
 * Shows the game's picture in an SDL window, letterboxed to the window's drawable size.
 * WindowDevice owns the renderer, measures the window, fits the picture and maps pointer positions
 * back into it. Subclasses supply the drawing device and call showPicture to present.
 * StreamedSoftwareDevice draws in memory and copies each presented frame into a streaming texture.
 * createWindowDevice tries the geometry device on an accelerated renderer first, then the streamed
 * software device; if both fail, it reports what went wrong.
 */
#include "platform/window_device.h"

#include <SDL.h>

#include "platform/geometry_device.h"
#include "platform/software_device.h"

namespace nk {
namespace {

// Our rasteriser, each frame streamed to the window.
class StreamedSoftwareDevice final : public SoftwareDevice, public WindowDevice {
 public:
  StreamedSoftwareDevice(SDL_Renderer* renderer, int width, int height)
      : SoftwareDevice(width, height), WindowDevice(renderer, width, height) {
    // frame_ stays null if the renderer cannot make the texture; createWindowDevice checks
    // canPresent before using the device.
    frame_ =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  }
  ~StreamedSoftwareDevice() override {
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  }
  // The renderer could make the texture the frames go through.
  bool canPresent() const { return frame_ != nullptr; }
  void present() override {
    SoftwareDevice::present();
    // The pitch is width * 4 because ARGB8888 takes four bytes a pixel; a 640-pixel-wide picture
    // has 2560-byte rows.
    SDL_UpdateTexture(frame_, nullptr, presentedFrame().data(), width() * 4);
    showPicture(frame_);
  }

  RenderDevice& device() override { return *this; }
  void markLost() override {}  // its textures are its own
  void showAgain() override { showPicture(frame_); }

 private:
  SDL_Texture* frame_;
};

}  // namespace

WindowDevice::WindowDevice(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height), shownWidth_(width), shownHeight_(height) {
  // The window's size, even when the device already draws into a picture of its own.
  SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer_);
  // The target is switched to the window so that pictureRect records the drawable size, then put
  // back.
  SDL_SetRenderTarget(renderer_, nullptr);
  pictureRect();
  SDL_SetRenderTarget(renderer_, drawingInto);
}

WindowDevice::~WindowDevice() { SDL_DestroyRenderer(renderer_); }

int WindowDevice::refreshRate() const {
  SDL_DisplayMode mode;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  if (window == nullptr || SDL_GetWindowDisplayMode(window, &mode) != 0) return 0;
  return mode.refresh_rate;
}

PictureRect WindowDevice::pictureRect() const {
  int w = 0, h = 0;
  // The output size is the window's only while drawing to the window; otherwise the last size read
  // is kept.
  if (SDL_GetRenderTarget(renderer_) == nullptr && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
    shownWidth_ = w;
    shownHeight_ = h;
  }
  return fitPicture(shownWidth_, shownHeight_, width_, height_, scaling_);
}

PicturePoint WindowDevice::pictureAt(int x, int y) const {
  const PictureRect rect = pictureRect();
  int units = 0, unitsHigh = 0;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) SDL_GetWindowSize(window, &units, &unitsHigh);
  // Drawable pixels per window unit: 2560 pixels across 1280 units gives 2.0. When SDL gives no
  // window size, the ratio is 1.
  const double perUnit = units > 0 ? static_cast<double>(shownWidth_) / units : 1.0;
  const double perUnitHigh = unitsHigh > 0 ? static_cast<double>(shownHeight_) / unitsHigh : 1.0;
  return windowToPicture(x, y, perUnit, perUnitHigh, rect, width_, height_);
}

void WindowDevice::showPicture(SDL_Texture* picture) {
  const PictureRect fit = pictureRect();
  const SDL_Rect where{fit.x, fit.y, fit.width, fit.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetTextureScaleMode(picture, fit.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_RenderCopy(renderer_, picture, nullptr, &where);
  SDL_RenderPresent(renderer_);
}

std::unique_ptr<WindowDevice> createWindowDevice(SDL_Window* window, int width, int height, bool withRenderer,
                                                 std::string& failure) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer != nullptr && withRenderer && offersCustomBlending(renderer)) {
    if (auto device = makeGeometryDevice(renderer, width, height)) return device;
  }
  // The accelerated renderer's error is read now, before the software attempt can overwrite it.
  const std::string accelerated = renderer != nullptr ? "" : SDL_GetError();
  // Our own rasteriser draws; SDL only shows the frames, through the accelerated renderer when
  // there is one.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer != nullptr) {
    auto device = std::make_unique<StreamedSoftwareDevice>(renderer, width, height);
    // A device that cannot present is dropped here, and its destructor destroys the renderer as
    // well.
    if (device->canPresent()) return device;
  }
  failure = "Could not find any compatible render\ndevices: ";
  if (!accelerated.empty()) failure += "the accelerated renderer failed (" + accelerated + "),\n";
  failure += std::string("the software renderer failed (") + SDL_GetError() + ").";
  return nullptr;
}

}  // namespace nk
