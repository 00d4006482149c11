#pragma once
#include <utility>

#include "app/menus/menu_text.h"
#include "engine/color.h"
#include "engine/nk_font.h"

namespace nk {

// The screens write with the window's first text font through this.
class SystemFontText final : public MenuTextFont {
 public:
  explicit SystemFontText(TNkFont& font) : font_(font) {}
  void SetFont(const std::string& faceName, int size) override { font_.SetFont(faceName, size, FontStyle{}); }
  void SetColor(uint8_t r, uint8_t g, uint8_t b) override { font_.SetColor(MakeColor(r, g, b, 255)); }
  int TextWidth(const std::string& text) override { return font_.TextWidth(text); }
  void TextOut(int x, int y, const std::string& text) override { font_.TextOut(x, y, text); }

 private:
  TNkFont& font_;
};

// What the screens write with: NkFont1 through SystemFontText, or a font plugged in in its place
// (a test's, which writes down what is written).
class MenuFontSlot final : public MenuTextFont {
 public:
  explicit MenuFontSlot(MenuTextFont& plugged) : font_(&plugged) {}
  void SetFont(const std::string& faceName, int size) override { font_->SetFont(faceName, size); }
  void SetColor(uint8_t r, uint8_t g, uint8_t b) override { font_->SetColor(r, g, b); }
  int TextWidth(const std::string& text) override { return font_->TextWidth(text); }
  void TextOut(int x, int y, const std::string& text) override { font_->TextOut(x, y, text); }
  // Writes with that font from now on; the one it wrote with before.
  MenuTextFont& plug(MenuTextFont& font) { return *std::exchange(font_, &font); }

 private:
  MenuTextFont* font_;
};

}  // namespace nk
