#include "platform/geometry_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace nk {
namespace {

// The geometry device on SDL's software renderer drawing into a surface of that size, which stands
// for the window.
struct SurfaceWindow {
  SurfaceWindow(int width, int height, int pictureWidth, int pictureHeight)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer != nullptr) shown = makeGeometryDevice(renderer, pictureWidth, pictureHeight);
  }
  ~SurfaceWindow() {
    shown.reset();
    SDL_FreeSurface(surface);
  }
  SurfaceWindow(const SurfaceWindow&) = delete;
  SurfaceWindow& operator=(const SurfaceWindow&) = delete;

  // The colour of a pixel, without its alpha.
  uint32_t at(int x, int y) const {
    const auto* row =
        static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
  }

  SDL_Surface* surface;
  std::unique_ptr<WindowDevice> shown;
};

// A texture SDL cannot make is no texture, which the image library reports, rather than a blank
// one that would draw as a white quad.
TEST(GeometryDevice, ATextureSdlCannotMakeIsNoTexture) {
  const SurfaceWindow window(64, 64, 64, 64);
  ASSERT_NE(window.shown, nullptr) << SDL_GetError();
  RenderDevice& device = window.shown->device();
  const int largest = device.maxTextureSize();
  EXPECT_NE(device.createTexture(largest, 2), 0u);
  EXPECT_EQ(device.createTexture(largest + 1, 2), 0u);
  EXPECT_EQ(device.createTexture(2, 1 << 30), 0u);
  EXPECT_EQ(device.createTexture(0, 4), 0u);
  EXPECT_NE(device.createTexture(8, 2), 0u);
}

// An 8 x 6 picture in a 20 x 14 window: twice its size in the middle, one pixel of it a square of
// four, black bars round it; and so again once the device was lost and made anew.
TEST(GeometryDevice, TheFrameIsShownLetterboxedAtTheLargestWholeScale) {
  const SurfaceWindow window(20, 14, 8, 6);
  ASSERT_NE(window.shown, nullptr) << SDL_GetError();
  WindowDevice& shown = *window.shown;
  EXPECT_EQ(shown.pictureRect(), (PictureRect{2, 1, 16, 12, false}));
  RenderDevice& device = shown.device();
  for (const bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "after a reset" : "at first");
    if (lost) {
      shown.markLost();
      ASSERT_EQ(device.status(), DeviceStatus::NeedsReset);
      ASSERT_TRUE(device.reset());
    }
    const TextureId texel = device.createTexture(1, 1);
    const uint32_t red = 0xFFFF0000u;
    device.updateTexture(texel, &red);
    device.clear(0xFF102030u);
    device.bindTexture(texel);
    // Pixel centres on whole numbers: the quad of pixel (0, 0).
    device.drawFan({DeviceVertex{-0.5f, -0.5f, 0xFFFFFFFFu, 0, 0},
                    DeviceVertex{0.5f, -0.5f, 0xFFFFFFFFu, 1, 0}, DeviceVertex{0.5f, 0.5f, 0xFFFFFFFFu, 1, 1},
                    DeviceVertex{-0.5f, 0.5f, 0xFFFFFFFFu, 0, 1}});
    device.present();
    for (const auto& [x, y] : {std::pair{2, 1}, {3, 1}, {2, 2}, {3, 2}})
      EXPECT_EQ(window.at(x, y), 0xFF0000u);
    for (const auto& [x, y] : {std::pair{4, 1}, {2, 3}, {17, 12}}) EXPECT_EQ(window.at(x, y), 0x102030u);
    for (const auto& [x, y] : {std::pair{1, 1}, {2, 0}, {18, 12}, {17, 13}}) EXPECT_EQ(window.at(x, y), 0u);
    device.destroyTexture(texel);
  }
}

}  // namespace
}  // namespace nk
