/*
 * Draws text as one textured quad per character from a glyph atlas, taken either from the patterns
 * of an image-list picture or from a texture rendered from a system font. map_ turns a character
 * code into a slot index (-1 for none), and slots_ holds each slot's texture coordinates and size.
 * SetNkImageIndex and build fill slots_, SetCharacters and build fill map_, and TextOut and the
 * measuring methods read both. The screen calls InitDevice after each device creation or reset,
 * which goes back to the image font, or builds bold Arial 12 without an image list. sizeFactor_
 * records how far the device shrank an own atlas, and drawing and measuring divide by it.
 */
#include "engine/nk_bitmap_font.h"

#include <algorithm>

#include "codec/game_characters.h"
#include "engine/color.h"
#include "engine/mul_div.h"
#include "engine/nk_image_list.h"
#include "engine/nk_screen.h"
#include "engine/power_of_two.h"
#include "engine/rounding.h"

namespace nk {
namespace {

// The largest atlas we grow to when a face's glyphs overflow the size the point size asks for.
constexpr int kLargestAtlas = 4096;

}  // namespace

// -1 marks every character as unmapped until SetCharacters runs.
TNkBitmapFont::TNkBitmapFont() { map_.fill(-1); }

TNkBitmapFont::~TNkBitmapFont() = default;

const std::string& TNkBitmapFont::DefaultCharacters() { return gameCharacters(); }

void TNkBitmapFont::SetNkScreen(TNkScreen& screen) {
  screen_ = &screen;
  // The renderer is made here, so TextOut returns early until a screen is set.
  renderer_ = std::make_unique<TNkRenderer>(screen);
  // Releasing the device leaves the atlas alone, and the init after a reset makes the font's
  // texture anew: nothing to do at either.
  screen.AddDeviceClient(
      {TNkScreen::DeviceClient::Kind::BitmapFont, [this](TNkScreen&) { InitDevice(); }, {}, {}});
}

void TNkBitmapFont::SetNkImageList(TNkImageList* list) {
  if (list == imageList_) return;
  imageList_ = list;
  // Re-applying the stored index rebuilds the slots from the new list's picture.
  if (list != nullptr) SetNkImageIndex(imageIndex_);
}

void TNkBitmapFont::SetNkImageIndex(int index) {
  if (index < 0) return;
  imageIndex_ = index;
  // The index is kept even when out of range, so a later list or InitDevice can use it; the slots
  // stay as they were.
  if (imageList_ == nullptr || index >= imageList_->ImageList().Count()) return;
  const TImageListItem& item = imageList_->ImageList().Items(index);
  ownAtlas_ = false;
  ownTexture_.reset();
  fontName_ = item.Name;
  sizeFactor_ = 1.0f;
  cellWidth_ = item.TileWidth();
  cellHeight_ = item.TileHeight();
  // An item whose texture size is not yet at least 2 uses the power of two at or above its picture
  // size as the divisor for texture coordinates.
  const int textureWidth =
      item.TextureWidth() >= 2 ? item.TextureWidth() : powerOfTwoAtLeast(item.PictureWidth());
  const int textureHeight =
      item.TextureHeight() >= 2 ? item.TextureHeight() : powerOfTwoAtLeast(item.PictureHeight());
  const int columns = item.PatternColumns(), count = item.PatternCount();
  for (int s = 0; s < 256; ++s) {
    Slot& slot = slots_[static_cast<size_t>(s)];
    slot = Slot{0, 0, 0, 0, cellWidth_, cellHeight_};
    if (columns < 1 || count < 1) continue;  // a picture without patterns has no glyphs to point at
    // Slots past the last pattern reuse it. With 10 columns of 16 x 16 cells, pattern 23 sits at
    // column 3, row 2, so left is 48 and top is 32 before dividing by the texture size.
    const int pattern = std::min(s, count - 1);
    const float left = static_cast<float>((pattern % columns) * cellWidth_);
    const float top = static_cast<float>((pattern / columns) * cellHeight_);
    slot.u1 = left / static_cast<float>(textureWidth);
    slot.v1 = top / static_cast<float>(textureHeight);
    slot.u2 = (left + static_cast<float>(cellWidth_)) / static_cast<float>(textureWidth);
    slot.v2 = (top + static_cast<float>(cellHeight_)) / static_cast<float>(textureHeight);
  }
}

void TNkBitmapFont::SetCharacters(std::string_view text) {
  characters_ = text.empty() ? DefaultCharacters() : std::string(text);
  map_.fill(-1);
  // Only 256 slots exist: a character first met beyond them has no glyph.
  const int last = std::min<int>(static_cast<int>(characters_.size()), 256) - 1;
  // Walking backwards lets an earlier occurrence overwrite a later repeat, so the first one wins;
  // slot k is the k-th character, matching how pattern slots are numbered.
  for (int k = last; k >= 0; --k) map_[static_cast<unsigned char>(characters_[static_cast<size_t>(k)])] = k;
  // A set without a space still advances on spaces, using slot 0's width; TextOut draws nothing
  // for it.
  if (map_[' '] == -1) map_[' '] = 0;
}

// Each channel setter recomputes the packed colour right away.
void TNkBitmapFont::setColor() { color_ = MakeColor(red_, green_, blue_, alpha_); }
void TNkBitmapFont::SetRed(uint8_t v) { red_ = v, setColor(); }
void TNkBitmapFont::SetGreen(uint8_t v) { green_ = v, setColor(); }
void TNkBitmapFont::SetBlue(uint8_t v) { blue_ = v, setColor(); }
void TNkBitmapFont::SetAlpha(uint8_t v) { alpha_ = v, setColor(); }

void TNkBitmapFont::BuildFromSystemFont(std::string_view faceName, std::string_view characters, int flags,
                                        int pointSize) {
  // The request is remembered before building, so RebuildFromSystemFont can repeat it even when
  // this build made no texture.
  lastBuild_ = BuildRequest{std::string(faceName), std::string(characters), flags, pointSize};
  build(faceName, characters, flags, pointSize);
}

void TNkBitmapFont::RebuildFromSystemFont() {
  if (!lastBuild_) return;
  const BuildRequest request = *lastBuild_;
  build(request.faceName, request.characters, request.flags, request.pointSize);
}

void TNkBitmapFont::build(std::string_view faceName, std::string_view characters, int flags, int pointSize) {
  // From here until ownAtlas_ is set again, atlasTexture falls back to the image list's texture.
  ownTexture_.reset();
  ownAtlas_ = false;
  fontName_ = faceName;
  sizeFactor_ = 1.0f;
  const FontStyle style = bitmapFontStyle(flags);
  const std::string_view set = characters.empty() ? std::string_view(DefaultCharacters()) : characters;
  // At most 255 characters count toward the atlas size.
  int side = atlasSide(flags, static_cast<int>(std::min<size_t>(set.size(), 255)), pointSize);
  auto open = [&] {
    // The pixel size is the point size at 96 dpi scaled by sizeFactor_. 12 points at factor 1 give
    // MulDiv(12, 96, 72) = 16 pixels; at factor 0.5 the multiplier is 48, giving 8.
    return FontRasterizer::open(faceName, MulDiv(pointSize, static_cast<int>(96 * sizeFactor_), 72), style);
  };
  std::unique_ptr<FontRasterizer> face = open();
  // A face wider than the size rule expects gets a bigger atlas instead of glyphs off its edge.
  while (face && side < kLargestAtlas && !layoutAtlas(*face, set, flags, side).fits) side *= 2;
  // When the device's largest texture is smaller, the side is clamped and the face is reopened at
  // the matching smaller size. A 4096 atlas on a 2048 device gives sizeFactor_ 0.5.
  if (device_ != nullptr && device_->maxTextureSize() < side) {
    sizeFactor_ = static_cast<float>(device_->maxTextureSize()) / static_cast<float>(side);
    side = device_->maxTextureSize();
    if (face) face = open();
  }
  // Without a device the build stops here, leaving the slots and map as they were, though the font
  // name and size factor have already changed.
  if (device_ == nullptr) return;
  const TextureId id = device_->createTexture(side, side);
  if (id == 0) return;
  ownTexture_ = std::make_unique<DeviceTexture>(*device_, id);
  textureSize_ = side;
  // When the face could not be made, the blank texture is kept but ownAtlas_ stays false, so the
  // image list's texture is still the one drawn from.
  if (!face) return;

  const AtlasLayout layout = layoutAtlas(*face, set, flags, side);
  device_->updateTexture(id, paintAtlas(*face, layout, side).data());
  cellWidth_ = layout.cellWidth;
  cellHeight_ = layout.cellHeight;
  slots_.fill(Slot{});
  // Italic glyphs outside fixed cells end one texel before their width, other glyphs one texel
  // after; the bottom edge always takes one extra texel.
  const bool italicCut = (flags & bfItalic) != 0 && (flags & bfFixedCells) == 0;
  const auto s = static_cast<float>(side);
  std::array<bool, 256> built{};
  for (const AtlasGlyph& g : layout.glyphs) {
    if (!g.inside) continue;
    const int right = italicCut ? g.x + g.width - 1 : g.x + g.width + 1;
    slots_[g.code] = Slot{static_cast<float>(g.x) / s,
                          static_cast<float>(g.y) / s,
                          static_cast<float>(right) / s,
                          static_cast<float>(g.y + g.height + 1) / s,
                          g.width,
                          g.height};
    // built records which codes got a glyph inside the atlas, for the map filter below.
    built[g.code] = true;
  }
  ownAtlas_ = true;
  SetCharacters(set);
  // Own atlas slots are indexed by character code. Characters without a glyph stay unmapped, so
  // they neither draw a stale slot nor count in measuring.
  for (int c = 0; c < 256; ++c) {
    const auto i = static_cast<size_t>(c);
    // Here the slot index equals the character code, unlike the image font, so each mapped
    // character points at its own code's slot.
    map_[i] = map_[i] != -1 && (built[i] || c == ' ') ? c : -1;
  }
}

TextureId TNkBitmapFont::atlasTexture() const {
  // ownAtlas_ is set only after ownTexture_ is made, so this dereference has a texture.
  if (ownAtlas_) return ownTexture_->id();
  if (imageList_ == nullptr || imageIndex_ >= imageList_->ImageList().Count()) return 0;
  return imageList_->ImageList().Items(imageIndex_).Texture();
}

void TNkBitmapFont::TextOut(int x, int y, float angle, float scaleX, float scaleY, uint32_t color1,
                            uint32_t color2, uint32_t color3, uint32_t color4, std::string_view text,
                            int blendMode) {
  const TextureId texture = atlasTexture();
  if (renderer_ == nullptr || texture == 0) return;  // no glyphs to draw from
  screen_->BindTexture(texture);
  int px = x, py = y;
  if (PositionMode == pmCenter) {
    // Centring moves up a quarter of a cell and left by half the text at cell width. Five
    // characters with 16-pixel cells move left 40 pixels.
    py = y - roundHalfAway(cellHeight_ * 0.25);
    px = x - roundHalfAway(static_cast<double>(text.size()) * 0.5 * cellWidth_);
  }
  if (blendMode != -1) screen_->SetBlendMode(blendMode);
  // An atlas the device made smaller is drawn back up to the size asked for.
  const double sx = scaleX / sizeFactor_, sy = scaleY / sizeFactor_;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // A carriage return starts a new line below, at the starting x. It is then drawn or skipped
    // like any other code through its map entry.
    if (c == 13) {
      py += cellHeight_ + LineSpace;
      px = x;
    }
    const int slotIndex = map_[c];
    if (slotIndex == -1) continue;
    const Slot& slot = slots_[static_cast<size_t>(slotIndex)];
    const auto fx = static_cast<float>(px), fy = static_cast<float>(py);
    const auto w = static_cast<float>(slot.width), h = static_cast<float>(slot.height);
    if (c != ' ') {
      renderer_->SetPositions(fx, fy, fx + w, fy, fx + w, fy + h, fx, fy + h);
      renderer_->SetColors(color1, color2, color3, color4);
      renderer_->SetTexCoords(slot.u1, slot.v1, slot.u2, slot.v1, slot.u2, slot.v2, slot.u1, slot.v2);
      // Each glyph first turns about its own centre by CharRotation. Then the whole text turns and
      // scales about (x + CenterX, y + CenterY).
      renderer_->RotateScale(fx + w / 2, fy + h / 2, CharRotation, 1, 1);
      renderer_->RotateScale(x + CenterX, y + CenterY, angle, sx, sy);
      renderer_->Render();
    }
    // Unmapped characters advance nothing; mapped ones advance by their slot width plus Spacing.
    px += slot.width + Spacing;
  }
}

void TNkBitmapFont::TextOutColor(int x, int y, float angle, float scaleX, float scaleY, uint32_t color,
                                 std::string_view text, int blendMode) {
  TextOut(x, y, angle, scaleX, scaleY, color, color, color, color, text, blendMode);
}

int TNkBitmapFont::TextWidth(std::string_view text) const {
  int width = 0;
  for (char ch : text) {
    const int slot = map_[static_cast<unsigned char>(ch)];
    // Each width is rounded on its own and then summed, using the ScaleX field rather than a draw
    // call's scale.
    if (slot != -1) width += roundHalfAway(slots_[static_cast<size_t>(slot)].width * ScaleX / sizeFactor_);
  }
  return width == 0 ? 1 : width;
}

int TNkBitmapFont::TextHeight() const {
  return std::max(1, roundHalfAway(cellHeight_ * ScaleY / sizeFactor_));
}

// Dividing by sizeFactor_ means a shrunken atlas still reports the height that was asked for.
int TNkBitmapFont::CharHeight() const { return roundHalfAway(cellHeight_ / sizeFactor_); }

void TNkBitmapFont::InitDevice() {
  if (screen_ == nullptr || screen_->Device() == nullptr) return;
  renderer_->TakeDevice();
  device_ = screen_->Device();
  // Clearing ownAtlas_ before SetNkImageIndex drops any system-font atlas. Only a font without an
  // image list is rebuilt below.
  ownAtlas_ = false;
  SetNkImageIndex(imageIndex_);
  // Re-mapping characters_ restores pattern order, undoing the by-code map of an own atlas.
  SetCharacters(characters_);
  if (imageList_ == nullptr) build("Arial", DefaultCharacters(), bfBold, 12);
}

}  // namespace nk
