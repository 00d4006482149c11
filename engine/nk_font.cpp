/*
 * Draws and measures text using a glyph atlas, cached in atlases_ by face, size and style.
 * SetNkScreen registers callbacks so that the screen's device init and release run InitDevice and
 * ReleaseDevice. When textures are lost, the callbacks drop every cached atlas's texture but keep
 * the atlases. InitDevice always sets the measuring atlas, but sets the drawing atlas only once
 * the screen has a device, so TextWidth and TextHeight work before drawing can. TextOutColor sends
 * one textured quad per visible glyph through the renderer, with plain alpha blending forced for
 * the call.
 */
#include "engine/nk_font.h"

#include <algorithm>

#include "engine/color.h"
#include "engine/mul_div.h"
#include "engine/nk_screen.h"

namespace nk {

TNkFont::TNkFont() = default;
TNkFont::~TNkFont() = default;

// Each of the three callbacks captures this; the texturesLost one skips null atlases, which are
// faces that could not be built.
void TNkFont::SetNkScreen(TNkScreen& screen) {
  screen_ = &screen;
  renderer_ = std::make_unique<TNkRenderer>(screen);
  screen.AddDeviceClient({TNkScreen::DeviceClient::Kind::TextFont, [this](TNkScreen&) { InitDevice(); },
                          [this] { ReleaseDevice(); },
                          [this] {
                            for (auto& [key, atlas] : atlases_) {
                              if (atlas) atlas->releaseTexture();
                            }
                          }});
}

// Resets the colour to opaque white, then releases and re-inits so the new key is looked up.
// Returns true even when the atlas is null; measuring then gives 0 and drawing does nothing.
bool TNkFont::SetFont(std::string_view faceName, int size, const FontStyle& style) {
  faceName_ = faceName;
  size_ = size;
  style_ = style;
  SetColor(0xFFFFFFFF);
  ReleaseDevice();
  InitDevice();
  return true;
}

// Splits an ARGB word into its channels; for example, 0x80FF0000 gives Alpha 128, Red 255, Green
// 0, Blue 0.
void TNkFont::SetColor(uint32_t argb) {
  color_ = argb;
  Alpha = static_cast<uint8_t>(argb >> 24);
  Red = static_cast<uint8_t>(argb >> 16);
  Green = static_cast<uint8_t>(argb >> 8);
  Blue = static_cast<uint8_t>(argb);
}

void TNkFont::InitDevice() {
  // All four style flags are part of the key, so faces that differ only by underline get separate
  // atlases; the size is converted from points to pixels for the build.
  const AtlasKey key{faceName_, size_, style_.bold, style_.italic, style_.underline, style_.strikeOut};
  auto it = atlases_.find(key);
  if (it == atlases_.end()) {
    // A face that cannot be made is not tried again for every reset.
    it = atlases_.emplace(key, TextAtlas::build(faceName_, pointsToPixels(size_), style_)).first;
  }
  measuringFont_ = it->second.get();
  // Device() is null until the screen is initialised; until then the font measures text but never
  // draws it.
  if (screen_ != nullptr && screen_->Device() != nullptr) {
    renderer_->TakeDevice();
    deviceFont_ = measuringFont_;
  }
}

// The atlases stay in the map, so the next InitDevice finds them again without rebuilding.
void TNkFont::ReleaseDevice() { deviceFont_ = measuringFont_ = nullptr; }

void TNkFont::TextOut(int x, int y, std::string_view text) {
  TextOutColor(x, y, Red, Green, Blue, Alpha, text);
}

void TNkFont::TextOutColor(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a, std::string_view text) {
  if (deviceFont_ == nullptr || screen_ == nullptr || screen_->Device() == nullptr) return;
  TextAtlas& atlas = *deviceFont_;
  const TextureId texture = atlas.texture(*screen_->Device());
  // A zero texture means the atlas could give no texture on this device; the call then draws
  // nothing.
  if (texture == 0) return;
  const uint32_t color = MakeColor(r, g, b, a);
  const auto side = static_cast<float>(atlas.side());
  // Text is plain alpha blending whatever the screen's mode, which is left as it was.
  const BlendFactors saved = screen_->Blend();
  screen_->SetBlend({BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha});
  screen_->BindTexture(texture);
  forEachLine(text, [&](std::string_view line, int index) {
    int pen = x;
    // Each line starts one lineHeight lower; with a lineHeight of 16, line index 2 is drawn at y +
    // 32.
    const int top = y + index * atlas.lineHeight();
    for (char ch : line) {
      // The cast to unsigned char makes bytes above 127 index the glyph table as 128 to 255
      // instead of negative values.
      const TextAtlas::Glyph& glyph = atlas.glyph(static_cast<unsigned char>(ch));
      if (glyph.width > 0) {
        // Texel for pixel, as an unscaled picture is drawn.
        const float left = static_cast<float>(pen + glyph.left) - 0.5f,
                    right = left + static_cast<float>(glyph.width);
        const float upper = static_cast<float>(top) - 0.5f, lower = upper + static_cast<float>(glyph.height);
        renderer_->SetPositions(left, upper, right, upper, right, lower, left, lower);
        renderer_->SetColors(color, color, color, color);
        // Texture coordinates are fractions of the square atlas side; a glyph at x 64, width 8, on
        // a side of 256 spans u from 0.25 to 0.28125.
        const float u1 = static_cast<float>(glyph.x) / side,
                    u2 = static_cast<float>(glyph.x + glyph.width) / side;
        const float v1 = static_cast<float>(glyph.y) / side,
                    v2 = static_cast<float>(glyph.y + glyph.height) / side;
        renderer_->SetTexCoords(u1, v1, u2, v1, u2, v2, u1, v2);
        renderer_->Render();
      }
      // The pen advances even for glyphs with zero width, so spaces still move the following text.
      pen += glyph.advance;
    }
  });
  screen_->SetBlend(saved);
}

// Returns the widest line, measured as the sum of advances; it uses the measuring atlas, so it
// works without a device.
int TNkFont::TextWidth(std::string_view text) const {
  if (measuringFont_ == nullptr) return 0;
  int widest = 0;
  forEachLine(text, [&](std::string_view line, int) {
    int width = 0;
    for (char ch : line) width += measuringFont_->glyph(static_cast<unsigned char>(ch)).advance;
    widest = std::max(widest, width);
  });
  return widest;
}

int TNkFont::TextHeight(std::string_view text) const {
  if (measuringFont_ == nullptr) return 0;
  int lines = 0;
  forEachLine(text, [&](std::string_view, int) { ++lines; });
  // The height is the number of lines that forEachLine reports, times the atlas line height.
  return lines * measuringFont_->lineHeight();
}

}  // namespace nk
