/*
 * Draws and measures text with Pango on a Cairo context. Every call builds a fresh layout through
 * makeLayout, which turns off hinting and uses grey antialiasing, so the glyph outlines depend
 * only on the installed fonts. place turns an anchor x and a top y into a left edge from the
 * layout's logical width, and keeps the layout so the caller draws the same shaped text it
 * measured. caption, plain and paragraph each log their ink area with MarkLog::note before
 * painting, and wrap the painting in cairo_save/cairo_restore. requireFonts loads both faces and
 * fails when Pango substitutes another family or weight.
 */
#include "tools/artgen/text.h"

#include <pango/pangocairo.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "tools/artgen/marks.h"

namespace nk::art {
namespace {

// Drops the layout's GObject reference when the unique_ptr dies, so an exception between creation
// and return still frees it.
struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Unhinted outlines at fixed metrics: the same bytes on every machine with the same fonts.
Layout makeLayout(cairo_t* cr, std::string_view text, const Font& font, bool markup = false) {
  Layout layout(pango_cairo_create_layout(cr));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  // Pango keeps its own copy of the options, so they can be destroyed straight after. The
  // context_changed call makes the layout drop metrics it may already have computed under the old
  // options.
  pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
  cairo_font_options_destroy(options);
  pango_layout_context_changed(layout.get());

  PangoFontDescription* desc = pango_font_description_from_string(font.family);
  // An absolute size makes px a pixel em size whatever the DPI. Pango sizes are in units of
  // 1/PANGO_SCALE (1024), so 24 px becomes 24576.
  pango_font_description_set_absolute_size(desc, font.px * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), desc);
  pango_font_description_free(desc);
  if (markup) {
    // The length is passed explicitly because a string_view need not end in a null byte.
    pango_layout_set_markup(layout.get(), text.data(), static_cast<int>(text.size()));
  } else {
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  }
  return layout;
}

// The line box decides placement; the ink box is where the letters really are.
struct Placed {
  // Owned here, so the drawing calls reuse the exact layout whose extents chose the position.
  Layout layout;
  // x is the left edge after alignment and y the top of the line box. h is the logical line-box
  // height, which caption uses to place its gradient stops.
  double x, y, h;
  Rect ink;
};

// Pango's pixel extents are relative to the layout origin, so shifting them by x and y gives
// canvas coordinates. For example, ink at (2, 5) with an origin of (100, 40) becomes (102, 45).
Rect inkOf(PangoLayout* layout, double x, double y) {
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout, &ink, nullptr);
  return {x + ink.x, y + ink.y, static_cast<double>(ink.width), static_cast<double>(ink.height)};
}

// Alignment uses the logical width, not the ink. A 120 px line anchored at x = 300 starts at 240
// when centred and at 180 when right-aligned.
Placed place(cairo_t* cr, std::string_view text, const Font& font, double x, double y, Align align) {
  Layout layout = makeLayout(cr, text, font);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
  double left = x;
  if (align == Align::Center) left = x - logical.width / 2.0;
  if (align == Align::Right) left = x - logical.width;
  const Rect ink = inkOf(layout.get(), left, y);
  return {std::move(layout), left, y, static_cast<double>(logical.height), ink};
}

// Widens by `by` on every side. A 10×10 box at (0, 0) grown by 3 becomes (-3, -3, 16, 16).
Rect grown(Rect r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

// Pango falls back to a different font without any error. So the family and weight of what
// actually loaded are compared against what was asked for, and the first mismatch throws after the
// context is released.
void requireFonts() {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  for (const char* face : {kDisplayFace, kPlainFace}) {
    PangoFontDescription* wanted = pango_font_description_from_string(face);
    PangoFont* font = pango_font_map_load_font(map, context, wanted);
    PangoFontDescription* got = font ? pango_font_describe(font) : nullptr;
    const std::string family = got ? pango_font_description_get_family(got) : "";
    const bool matches = got && family == pango_font_description_get_family(wanted) &&
                         pango_font_description_get_weight(got) == pango_font_description_get_weight(wanted);
    if (got) pango_font_description_free(got);
    if (font) g_object_unref(font);
    pango_font_description_free(wanted);
    if (!matches) {
      g_object_unref(context);
      throw std::runtime_error(std::string("the font \"") + face + "\" is not installed (got \"" + family +
                               "\"); scripts/setup installs it");
    }
  }
  g_object_unref(context);
}

// Gives the logical line box in whole pixels, which includes the ascent and descent around the
// letters, not just their ink.
TextSize measure(cairo_t* cr, std::string_view text, const Font& font) {
  Layout layout = makeLayout(cr, text, font);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
  return {static_cast<double>(logical.width), static_cast<double>(logical.height)};
}

Rect inkBox(cairo_t* cr, std::string_view text, const Font& font) {
  Layout layout = makeLayout(cr, text, font);
  return inkOf(layout.get(), 0, 0);
}

// Only ever shrinks, by the ratio of the allowed width to the measured width. Text 300 px wide at
// 24 px, fitted into 200, comes back at 16 px. Text that already fits keeps its size.
Font fitted(cairo_t* cr, std::string_view text, Font font, double width) {
  const double w = measure(cr, text, font).w;
  if (w > width) font.px *= width / w;
  return font;
}

// The logged box is grown by the outline because the stroke reaches that far beyond the ink. The
// shadow, the outline and the fill are all built from the same glyph path.
void caption(cairo_t* cr, std::string_view text, double x, double y, const Caption& look, Align align) {
  Placed p = place(cr, text, look.font, x, y, align);
  MarkLog::note(cr, Mark::Kind::Caption, text, grown(p.ink, look.outline));
  cairo_save(cr);
  cairo_new_path(cr);
  // The shadow is both stroked and filled, so it is as thick as the outlined letters it sits
  // under.
  if (look.shadow > 0) {
    cairo_move_to(cr, p.x + look.shadow, p.y + look.shadow);
    pango_cairo_layout_path(cr, p.layout.get());
    setColor(cr, {0, 0, 0}, 0.45);
    // Cairo centres a stroke on the path, so a width of twice the outline puts exactly `outline`
    // pixels outside each glyph.
    cairo_set_line_width(cr, look.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_move_to(cr, p.x, p.y);
  pango_cairo_layout_path(cr, p.layout.get());
  if (look.outline > 0) {
    setColor(cr, kInk);
    cairo_set_line_width(cr, look.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  // The gradient stops sit at 20% and 85% of the line height, so the colour change falls on the
  // letters rather than the empty ascent. With h = 40 at y = 100, the stops are at 108 and 134.
  gradientFill(cr, {0, p.y + p.h * 0.2}, look.top, {0, p.y + p.h * 0.85}, look.bottom);
  // cairo_restore does not restore the current path, so the path is cleared explicitly before
  // restoring.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void plain(cairo_t* cr, std::string_view text, double x, double y, const Font& font, Rgb colour, Align align,
           double alpha) {
  Placed p = place(cr, text, font, x, y, align);
  MarkLog::note(cr, Mark::Kind::Caption, text, p.ink);
  cairo_save(cr);
  cairo_new_path(cr);
  setColor(cr, colour, alpha);
  cairo_move_to(cr, p.x, p.y);
  pango_cairo_show_layout(cr, p.layout.get());
  cairo_restore(cr);
}

double paragraph(cairo_t* cr, std::string_view markup, double x, double y, double width, const Font& font,
                 Rgb colour, double lineSpacing, bool centred) {
  Layout layout = makeLayout(cr, markup, font, true);
  pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
  pango_layout_set_line_spacing(layout.get(), static_cast<float>(lineSpacing));
  if (centred) pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  // pango_layout_get_text returns the text after markup parsing, so the log records the words
  // without their tags.
  MarkLog::note(cr, Mark::Kind::Caption, pango_layout_get_text(layout.get()), inkOf(layout.get(), x, y));
  cairo_save(cr);
  cairo_new_path(cr);
  setColor(cr, colour);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout.get());
  cairo_restore(cr);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
  // The logical height includes the extra line spacing, so a caller can stack paragraphs by adding
  // it to y.
  return logical.height;
}

}  // namespace nk::art
