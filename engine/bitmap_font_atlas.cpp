/*
 * Turns bitmap-font flags into a font style, sizes a square atlas and lays glyph cells out in it.
 * paintAtlas takes the layout from layoutAtlas and the same side, and rasterises each glyph into
 * its cell. It then converts the coverage into white ARGB texels whose alpha is the coverage.
 */
#include "engine/bitmap_font_atlas.h"

#include <algorithm>
#include <cmath>

#include "codec/cp1251.h"
#include "engine/rounding.h"

namespace nk {

FontStyle bitmapFontStyle(int flags) {
  FontStyle style;
  style.bold = (flags & bfBold) != 0;
  style.italic = (flags & bfItalic) != 0;
  style.underline = (flags & bfUnderline) != 0;
  style.strikeOut = (flags & bfStrikeOut) != 0;
  // The one inverted flag: antialiasing is on unless bfNoAntialias is set.
  style.antialiased = (flags & bfNoAntialias) == 0;
  return style;
}

int atlasSide(int flags, int count, int pointSize) {
  if ((flags & bfFixedCells) != 0) {
    const double cell = pointSize + 1.0;
    // Twice the cells' total area, rooted and rounded up to a power of two. For 109 characters at
    // 12 points: cell 13, sqrt(109 * 2 * 169) ≈ 191.9, needed 192, side 256.
    const int needed = roundHalfAway(std::sqrt(count * 2.0 * cell * cell));
    int side = 1;
    while (side < needed) side *= 2;
    return side;
  }
  // The proportional side ignores count; layoutAtlas reports through fits whether the glyphs fit.
  if (pointSize > 40) return 1024;
  if (pointSize > 20) return 512;
  return 256;
}

AtlasLayout layoutAtlas(const FontRasterizer& face, std::string_view characters, int flags, int side) {
  const bool fixed = (flags & bfFixedCells) != 0;
  const bool italic = (flags & bfItalic) != 0;
  AtlasLayout layout;
  layout.cellWidth = face.advance(fixed ? U'W' : U'a');
  layout.cellHeight = face.height();
  int x = 0, y = 0;
  // Only the first 255 characters get a place; the rest of the string is ignored.
  for (char c : characters.substr(0, 255)) {
    const auto code = static_cast<unsigned char>(c);
    int w = layout.cellWidth, h = layout.cellHeight;
    if (!fixed) {
      w = face.advance(cp1251ToCodePoint(code));
      // Italic proportional glyphs gain one texel of width and two of height; fixed cells stay the
      // W-width cell.
      if (italic) w += 1, h += 2;
    }
    // Starts a new row when the glyph and its 2-texel gap would pass the right edge. The row
    // advance uses this glyph's height.
    if (side < x + w + 2) {
      y += h + 2;
      x = 0;
    }
    // A glyph that still overflows, such as one wider than side, stays in the list with inside
    // false and clears fits.
    const bool inside = x + w + 1 <= side && y + h + 1 <= side;
    layout.glyphs.push_back({code, w, h, x, y, inside});
    layout.fits = layout.fits && inside;
    x += w + 2;
  }
  return layout;
}

std::vector<uint32_t> paintAtlas(const FontRasterizer& face, const AtlasLayout& layout, int side) {
  std::vector<uint8_t> surface(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
  auto at = [&](int x, int y) -> uint8_t& {
    return surface[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)];
  };
  for (const AtlasGlyph& g : layout.glyphs) {
    // Zeroing the cell removes coverage an earlier glyph spilled into it; the rectangle is clipped
    // to the atlas.
    for (int y = std::max(0, g.y); y < std::min(side, g.y + g.height); ++y) {
      for (int x = std::max(0, g.x); x < std::min(side, g.x + g.width); ++x) at(x, y) = 0;
    }
    const GlyphImage image = face.rasterize(cp1251ToCodePoint(g.code));
    for (int row = 0; row < image.height; ++row) {
      const int y = g.y + row;
      if (y < 0 || y >= side) continue;
      for (int col = 0; col < image.width; ++col) {
        // image.left shifts the bitmap within the cell and rows start at the cell top; pixels off
        // the atlas are skipped.
        const int x = g.x + image.left + col;
        if (x < 0 || x >= side) continue;
        const uint8_t v = image.coverage[static_cast<size_t>(row) * static_cast<size_t>(image.width) +
                                         static_cast<size_t>(col)];
        // max keeps the stronger coverage where this glyph overlaps pixels already drawn.
        at(x, y) = std::max(at(x, y), v);
      }
    }
  }
  std::vector<uint32_t> texels(surface.size());
  std::transform(surface.begin(), surface.end(), texels.begin(), [](uint8_t coverage) {
    // Keeps the top four bits and multiplies by 17 to spread 0..15 over 0..255. Coverage 200 gives
    // 12 and alpha 204; anything under 16 becomes transparent black.
    const uint32_t alpha4 = coverage >> 4;
    return alpha4 == 0 ? 0u : ((alpha4 * 17u) << 24) | 0x00FFFFFFu;
  });
  return texels;
}

}  // namespace nk
