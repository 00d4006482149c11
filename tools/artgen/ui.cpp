/*
 * Paints the menu chrome from Cairo fills and gradients. A panel is a layered stack: a shadow, an
 * ink-framed body, a gold rim and an inner glass. A plate is a small inset. A pill button carries
 * a caption drawn through text.cpp. panelGlass is the one place that defines the inner glass
 * rectangle, and panel uses it both to paint the glass and to log it as a Panel mark. Button
 * sizing measures text on a 1×1 scratch Canvas, so it needs no target context.
 */
#include "tools/artgen/ui.h"

#include "tools/artgen/canvas.h"
#include "tools/artgen/marks.h"

namespace nk::art {

// The insets are 9 at the left and top, 13 at the right and 15 at the bottom, which clears the
// panel's offset shadow. For example, (0, 0, 200, 100) gives (9, 9, 178, 76).
Rect panelGlass(Rect r) { return {r.x + 9, r.y + 9, r.w - 22, r.h - 24}; }

// The order matters because each layer covers the one before: shadow shifted by (4, 6), body, ink
// stroke, gold rim, and the glass laid over the rim's middle.
void panel(cairo_t* cr, Rect r, double radius) {
  // a soft shadow, the glass, then a double rim: ink outside, gold inside
  roundedRect(cr, r.x + 4, r.y + 6, r.w - 4, r.h - 6, radius);
  setColor(cr, {0, 0, 0}, 0.35);
  cairo_fill(cr);
  roundedRect(cr, r.x + 1, r.y + 1, r.w - 6, r.h - 8, radius);
  gradientFill(cr, {0, r.y}, hex(0x2A2F6A), {0, r.y + r.h}, hex(0x101233), 0.93);
  setColor(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRect(cr, r.x + 6, r.y + 6, r.w - 16, r.h - 18, radius - 4);
  gradientFill(cr, {0, r.y}, lighter(kGold, 0.3), {0, r.y + r.h}, darker(kGold, 0.35));
  cairo_new_path(cr);
  const Rect glass = panelGlass(r);
  roundedRect(cr, glass.x, glass.y, glass.w, glass.h, radius - 6);
  gradientFill(cr, {0, r.y}, hex(0x2C3272), {0, r.y + r.h}, hex(0x12143A));
  cairo_new_path(cr);
  // The text is empty because a panel marks an area, not words.
  MarkLog::note(cr, Mark::Kind::Panel, "", glass);
  // moonlight catching the top of the glass
  cairo_save(cr);
  roundedRect(cr, glass.x, glass.y, glass.w, glass.h, radius - 6);
  // The clip keeps the glow on the glass, so it never spills over the gold rim.
  cairo_clip(cr);
  glow(cr, r.x + r.w * 0.25, r.y, r.w * 0.6, hex(0x8FA0FF), 0.18);
  cairo_restore(cr);
}

void plate(cairo_t* cr, Rect r, bool light) {
  // The corner radius is 30% of the height, so a 40 px plate has 12 px corners.
  roundedRect(cr, r.x, r.y, r.w, r.h, r.h * 0.3);
  if (light) {
    shaded(cr, hex(0xF4EAD0), {0, r.y}, {0, r.y + r.h}, 2, 0.12);
  } else {
    gradientFill(cr, {0, r.y}, hex(0x070818), {0, r.y + r.h}, hex(0x1A1D44));
    setColor(cr, darker(kGold, 0.3));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// Outline and shadow scale with px. At 48 px the title outline is 4 and its shadow about 3.4,
// while a label's shadow is 3.
Caption titleLook(double px) { return {{kDisplayFace, px}, hex(0xFFF3C4), hex(0xE9A23A), px / 12, px / 14}; }
Caption labelLook(double px) { return {{kDisplayFace, px}, kMoonWhite, hex(0xB9C2F0), px / 12, px / 16}; }

double buttonWidth(std::string_view text, double px) {
  const Canvas scratch(1, 1);
  // Adds 0.8 px of padding on each side. A 100 px caption at 30 px needs a button 148 wide.
  return measure(scratch.cr(), text, {kDisplayFace, px}).w + px * 1.6;
}

void button(cairo_t* cr, Rect r, std::string_view text, bool selected, double px) {
  // Half the height less 2 rounds the ends of the shape inset by 2 into semicircles. For h = 60,
  // the radius is 28 on an inner height of 56.
  const double radius = r.h / 2 - 2;
  if (selected) {  // a halo that fades out inside the tile
    cairo_save(cr);
    // Translating and then scaling turns the unit-radius glow into an ellipse that fills the tile.
    cairo_translate(cr, r.x + r.w / 2, r.y + r.h / 2);
    cairo_scale(cr, r.w / 2, r.h / 2);
    glow(cr, 0, 0, 1, kGold, 0.6);
    cairo_restore(cr);
  }
  roundedRect(cr, r.x + 2, r.y + 2, r.w - 4, r.h - 4, radius);
  if (selected) {
    gradientFill(cr, {0, r.y}, hex(0x6A5A9A), {0, r.y + r.h}, hex(0x2A2258));
  } else {
    gradientFill(cr, {0, r.y}, hex(0x3A4080), {0, r.y + r.h}, hex(0x181A44));
  }
  setColor(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRect(cr, r.x + 4.5, r.y + 4.5, r.w - 9, r.h - 9, radius - 2.5);
  setColor(cr, selected ? lighter(kGold, 0.3) : darker(kGold, 0.2));
  cairo_set_line_width(cr, selected ? 2.4 : 1.6);
  cairo_stroke(cr);
  const Canvas scratch(1, 1);
  Caption look = selected ? titleLook(px) : labelLook(px);
  // The caption is shrunk to the width less 24 (12 a side). Its height is measured after fitting,
  // so the vertical centring uses the final size.
  look.font = fitted(scratch.cr(), text, look.font, r.w - 24);
  const double h = measure(scratch.cr(), text, look.font).h;
  // caption's default Center alignment makes x the button's middle.
  caption(cr, text, r.x + r.w / 2, r.y + (r.h - h) / 2, look);
}

}  // namespace nk::art
