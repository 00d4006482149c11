/*
 * Maps colour-constant names to stored values and back by linear search over one table. System
 * colours are resolved through a fixed classic palette. storedColorToARGB uses colorToRGB and
 * reorders the stored BGR bytes into ARGB.
 */
#include "engine/color_names.h"

#include <array>

namespace nk {
namespace {

struct NamedColor {
  std::string_view name;
  StoredColor value;
};

// With the top byte 0xFF, every system colour is negative as an int32_t, which is the test
// colorToRGB uses.
constexpr StoredColor kSystem = static_cast<StoredColor>(0xFF000000u);

// The names read as a table.
// clang-format off
constexpr std::array<NamedColor, 52> kNames = {{
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000},
    {"clScrollBar", kSystem | 0}, {"clBackground", kSystem | 1}, {"clActiveCaption", kSystem | 2},
    {"clInactiveCaption", kSystem | 3}, {"clMenu", kSystem | 4}, {"clWindow", kSystem | 5},
    {"clWindowFrame", kSystem | 6}, {"clMenuText", kSystem | 7}, {"clWindowText", kSystem | 8},
    {"clCaptionText", kSystem | 9}, {"clActiveBorder", kSystem | 10}, {"clInactiveBorder", kSystem | 11},
    {"clAppWorkSpace", kSystem | 12}, {"clHighlight", kSystem | 13}, {"clHighlightText", kSystem | 14},
    {"clBtnFace", kSystem | 15}, {"clBtnShadow", kSystem | 16}, {"clGrayText", kSystem | 17},
    {"clBtnText", kSystem | 18}, {"clInactiveCaptionText", kSystem | 19}, {"clBtnHighlight", kSystem | 20},
    {"cl3DDkShadow", kSystem | 21}, {"cl3DLight", kSystem | 22}, {"clInfoText", kSystem | 23},
    {"clInfoBk", kSystem | 24}, {"clHotLight", kSystem | 26}, {"clGradientActiveCaption", kSystem | 27},
    {"clGradientInactiveCaption", kSystem | 28}, {"clMenuHighlight", kSystem | 29}, {"clMenuBar", kSystem | 30},
}};
// clang-format on

// 0x00BBGGRR of system colour indices 0..30 in the classic scheme; index 25 is unassigned.
constexpr std::array<StoredColor, 31> kSystemColors = {
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0x000000, 0x800000, 0xF0CAA6, 0xC0C0C0, 0xC56A31, 0xD8E9EC,
};

}  // namespace

std::optional<StoredColor> identToColor(std::string_view name) {
  for (const NamedColor& c : kNames) {
    // Exact, case-sensitive comparison: "clfuchsia" finds nothing.
    if (c.name == name) return c.value;
  }
  return std::nullopt;
}

std::optional<std::string_view> colorToIdent(StoredColor color) {
  for (const NamedColor& c : kNames) {
    // The first name in table order that has the value wins.
    if (c.value == color) return c.name;
  }
  return std::nullopt;
}

StoredColor colorToRGB(StoredColor color) {
  // Every non-negative value passes through unchanged, clNone and clDefault included; only
  // sign-bit values are read as system colours.
  if (color >= 0) return color;
  // Only the low byte is the index: clBtnFace (kSystem | 15) resolves to 0xC8D0D4, and any
  // negative value whose low byte is above 30 resolves to 0.
  const auto index = static_cast<size_t>(color & 0xFF);
  return index < kSystemColors.size() ? kSystemColors[index] : 0;  // no such colour: black
}

uint32_t storedColorToARGB(StoredColor color, uint8_t alpha) {
  const auto rgb = static_cast<uint32_t>(colorToRGB(color));
  // 0x00BBGGRR becomes 0xAARRGGBB. Red moves from bits 0-7 to bits 16-23, green stays and blue
  // moves down; the top byte is dropped. So clRed with alpha 255 gives 0xFFFF0000, and clNone
  // comes out white.
  return (uint32_t{alpha} << 24) | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

}  // namespace nk
