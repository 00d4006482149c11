/*
 * Runs a window's render device through its life and draws quads on it. Initialize sets alpha
 * blending and tells registered clients. BeginScene and EndScene bracket each frame, and
 * BeginScene resets a device that needs it. DrawQuad multiplies in the screen colour and applies
 * rotation, scale and offset before drawing. The blend factors are stored in src_ and dst_ even
 * before initialisation and are pushed to the device once it exists. Clients are told in a fixed
 * order: image lists are initialised before all other kinds, and bitmap fonts are released before
 * all other kinds.
 */
#include "engine/nk_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/blend_modes.h"
#include "engine/color.h"

namespace nk {

TNkScreen::TNkScreen(Host& host) : host_(host) {
  if (OnCreate) OnCreate();
}

// The release callbacks and OnUnInit run only if Initialize ran; the cursor is shown again in
// every case.
TNkScreen::~TNkScreen() {
  host_.setCursorVisible(true);
  if (initialised_) {
    deviceReleased();
    if (OnUnInit) OnUnInit();
  }
  active_ = initialised_ = false;
  if (OnDestroy) OnDestroy();
}

void TNkScreen::SetRed(uint8_t v) { color_ = MakeColor(v, Green(), Blue(), Alpha()); }
void TNkScreen::SetGreen(uint8_t v) { color_ = MakeColor(Red(), v, Blue(), Alpha()); }
void TNkScreen::SetBlue(uint8_t v) { color_ = MakeColor(Red(), Green(), v, Alpha()); }
void TNkScreen::SetAlpha(uint8_t v) { color_ = MakeColor(Red(), Green(), Blue(), v); }

void TNkScreen::SetFrequency(unsigned value) {
  static constexpr std::array<unsigned, 16> kRates = {56,  60,  70,  72,  75,  85,  90,  100,
                                                      120, 140, 144, 150, 160, 170, 200, 240};
  // Only values in the list are kept: 60 stays 60, and 65 becomes 0.
  frequency_ = std::find(kRates.begin(), kRates.end(), value) != kRates.end() ? value : 0;
}

// Windowed sizes pass through unchanged; in full screen, 1280 x 1024 is kept but 1366 x 768
// becomes 800 x 600.
void TNkScreen::BackBufferSize(int& width, int& height) const {
  static constexpr std::array<std::array<int, 2>, 7> kModes = {
      {{800, 600}, {640, 400}, {640, 480}, {1024, 768}, {320, 200}, {320, 240}, {1280, 1024}}};
  width = Width;
  height = Height;
  if (FullScreen &&
      std::find(kModes.begin(), kModes.end(), std::array<int, 2>{Width, Height}) == kModes.end()) {
    width = 800;
    height = 600;
  }
}

void TNkScreen::Initialize() {
  if (BBCount < 1 && FullScreen) BBCount = 1;
  // The initial render states: plain alpha blending, which is blend mode 0.
  blendMode_ = 0;
  src_ = BlendFactor::SrcAlpha;
  dst_ = BlendFactor::InvSrcAlpha;
  applyBlend();
  active_ = initialised_ = true;
  deviceInitialised();
  if (OnInit) OnInit();
  host_.setCursorVisible(ShowMouseCursor);
}

void TNkScreen::deviceInitialised() {
  // Texture 0 is bound first, so no client starts with a texture left bound from before.
  host_.device().bindTexture(0);
  for (auto& c : clients_) {
    if (c.kind == DeviceClient::Kind::ImageList && c.init) c.init(*this);
  }
  for (auto& c : clients_) {
    if (c.kind != DeviceClient::Kind::ImageList && c.init) c.init(*this);
  }
}

void TNkScreen::deviceReleased() {
  host_.device().bindTexture(0);
  for (auto& c : clients_) {
    if (c.kind == DeviceClient::Kind::BitmapFont && c.release) c.release();
  }
  for (auto& c : clients_) {
    if (c.kind != DeviceClient::Kind::BitmapFont && c.release) c.release();
  }
}

void TNkScreen::Clear(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (initialised_) host_.device().clear(MakeColor(r, g, b, a));
}

// A lost device returns without setting inScene_, so DrawQuad and EndScene do nothing for that
// frame. NeedsReset also skips the frame after resetting, and drawing resumes at the next call.
void TNkScreen::BeginScene() {
  if (!initialised_) return;
  switch (host_.device().status()) {
    case DeviceStatus::Lost: return;
    case DeviceStatus::NeedsReset: ResetDevice(); return;
    case DeviceStatus::Ready: break;
  }
  if (active_) {
    host_.device().beginScene();
    inScene_ = true;
  }
}

void TNkScreen::EndScene() {
  if (!inScene_) return;
  // inScene_ is cleared before the device calls, so a second EndScene cannot present twice.
  inScene_ = false;
  host_.device().endScene();
  host_.device().present();
}

void TNkScreen::applyBlend() { host_.device().setBlend(src_, dst_); }

void TNkScreen::SetBlendMode(int mode) {
  // -1 and the mode already recorded are both no-ops; before initialisation the factors are only
  // stored, and Initialize pushes its own.
  if (mode == -1 || mode == blendMode_) return;
  const BlendFactors f = blendModeFactors(mode);
  src_ = f.src;
  dst_ = f.dst;
  blendMode_ = mode;
  if (initialised_) applyBlend();
}

// blendMode_ is left unchanged, so a later SetBlendMode with the recorded mode returns early and
// does not put back that mode's factors.
void TNkScreen::SetDestBlend(BlendFactor dst) { SetBlend({src_, dst}); }

void TNkScreen::SetBlend(BlendFactors factors) {
  if (factors.src == src_ && factors.dst == dst_) return;
  src_ = factors.src;
  dst_ = factors.dst;
  if (initialised_) applyBlend();
}

// Clients are released and OnUnInit runs before any reset is tried. The device is reset only when
// it is not Ready, and the texturesLost callbacks run only when textures do not survive the reset.
// A failed reset returns false with the clients still released; resets_ also counts calls that
// needed no reset.
bool TNkScreen::ResetDevice() {
  if (!initialised_) return false;
  deviceReleased();
  if (OnUnInit) OnUnInit();
  if (host_.device().status() != DeviceStatus::Ready) {
    if (!host_.device().reset()) return false;
    if (!host_.device().texturesSurviveReset()) {
      for (auto& c : clients_) {
        if (c.texturesLost) c.texturesLost();
      }
    }
  }
  host_.setCursorVisible(ShowMouseCursor);
  applyBlend();
  deviceInitialised();
  if (OnInit) OnInit();
  ++resets_;
  return true;
}

// active_ is false during the switch; afterwards active_ and initialised_ are set true whatever
// ResetDevice returned.
void TNkScreen::ToggleFullScreen() {
  active_ = false;
  FullScreen = !FullScreen;
  host_.setFullScreen(FullScreen);
  ResetDevice();
  active_ = initialised_ = true;
}

void TNkScreen::BindTexture(TextureId id) {
  if (initialised_) host_.device().bindTexture(id);
}

void TNkScreen::DrawQuad(const QuadVertices& quad) {
  if (!inScene_) return;  // a skipped frame draws nothing
  // Each vertex is taken relative to (CenterX, CenterY), scaled, rotated by Rotation in degrees,
  // moved back and shifted by the offset.
  const double r = Rotation * std::numbers::pi / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  const double cx = CenterX, cy = CenterY;
  QuadVertices out = quad;
  for (auto& v : out) {
    uint32_t color = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      // Multiplies the two colours channel by channel and shifts right by 8, so 255 * 255 gives
      // 254 and 128 * 255 gives 127.
      color |= ((((v.color >> shift) & 0xFF) * ((color_ >> shift) & 0xFF)) >> 8) << shift;
    }
    v.color = color;
    const double dx = v.x - cx, dy = v.y - cy;
    v.x = static_cast<float>(OffsetX + cx + ScaleX * c * dx - ScaleY * s * dy);
    v.y = static_cast<float>(OffsetY + cy + ScaleX * s * dx + ScaleY * c * dy);
  }
  host_.device().drawFan(out);
}

}  // namespace nk
