/*
 * Tests TNkBitmapFont: building a glyph atlas from a system face or from an image list's patterns,
 * choosing the atlas side, and turning text into textured quads recorded by the fixture's device.
 * BuiltFont starts the fixture and builds from kGameFace before a test body runs. Its draw helper
 * clears earlier draws, so each call returns only that call's quads, reduced by quadOf to two
 * opposite corners. Measuring with TextWidth and TextHeight is checked against the drawn quads, so
 * spacing, scale, centring and line breaks are tested from both sides.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "codec/cp1251.h"
#include "engine/font_fixture.h"
#include "engine/mul_div.h"
#include "engine/rounding.h"

namespace nk {
namespace {

const std::string kGameFace = "DS Zombie Cyr";

// Screen rectangle, then texture rectangle, of one drawn glyph, in the order quadOf fills them.
struct Quad {
  float left, top, right, bottom, u1, v1, u2, v2;
};
// Vertex 0 gives left, top, u1 and v1, and vertex 2 gives right, bottom, u2 and v2; the other two
// vertices are not checked.
Quad quadOf(const RecordingDevice::Draw& d) {
  return {d.quad[0].x, d.quad[0].y, d.quad[2].x, d.quad[2].y,
          d.quad[0].u, d.quad[0].v, d.quad[2].u, d.quad[2].v};
}

struct BuiltFont : test::FontFixture {
  // start() runs before the build, as in every test here that builds a font.
  explicit BuiltFont(int pointSize = 24, std::string_view chars = TNkBitmapFont::DefaultCharacters()) {
    start();
    bitmap.BuildFromSystemFont(kGameFace, chars, 0, pointSize);
  }
  // TextOutColor's arguments other than position and text are fixed at scale 1 by 1 and colour
  // 0xFFFFFFFF.
  std::vector<Quad> draw(int x, int y, const std::string& s) {
    device().draws.clear();
    bitmap.TextOutColor(x, y, 0, 1, 1, 0xFFFFFFFF, s, 0);
    std::vector<Quad> quads;
    for (const auto& d : device().draws) quads.push_back(quadOf(d));
    return quads;
  }
};

// Each case is a*b/c rounded to nearest, halves away from zero: 10*96/72 = 13.33 gives 13,
// 26*96/72 = 34.67 gives 35, and 1*3/2 = 1.5 gives 2 while -1.5 gives -2; a zero divisor returns
// -1.
TEST(MulDiv, RoundsHalvesAwayFromZero) {
  const struct {
    int a, b, c, expected;
  } cases[] = {{24, 96, 72, 32},   {10, 96, 72, 13}, {20, 96, 72, 27}, {26, 96, 72, 35},
               {-10, 96, 72, -13}, {1, 3, 2, 2},     {-1, 3, 2, -2},   {5, 5, 0, -1}};
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(BitmapFont, TheGameSetIsPrintableAsciiWithCyrillicLetters) {
  const std::string& set = TNkBitmapFont::DefaultCharacters();
  // 109 characters: the first 34 are checked next, the last four at offset 105, and 66 fall in the
  // byte ranges the lambda counts.
  ASSERT_EQ(set.size(), 109u);
  EXPECT_EQ(set.substr(0, 34), std::string(" !\"#$%&'()*+,-./0123456789:;<=>?@") + "\xDF");
  EXPECT_EQ(std::count_if(set.begin(), set.end(),
                          [](char c) {
                            const auto b = static_cast<unsigned char>(c);
                            // Counts bytes from 0xC0 up plus two single byte values.
                            return b >= 0xC0 || b == 0xA8 || b == 0xB8;
                          }),
            66);
  // None of these Latin letters is in the set, so text made of them measures and draws nothing.
  EXPECT_EQ(set.find_first_of("abcxyzABCXYZ"), std::string::npos);
  EXPECT_EQ(set.substr(105), "{|}~");
}

TEST(BitmapFont, AtlasSideFollowsThePointSize) {
  // With flags 0 only the point size matters: up to 20 gives 256, 21 to 40 gives 512, and 41 gives
  // 1024. With bfFixedCells the value in the comments is raised to a power of two: 369 becomes 512
  // and 20 becomes 32, while one cell at size 0 gives round(sqrt(2)) = 1, already a power of two.
  const struct {
    int flags, count, pointSize, side;
  } cases[] = {{0, 109, 20, 256},        {0, 109, 21, 512},
               {0, 109, 24, 512},        {0, 109, 40, 512},
               {0, 109, 41, 1024},       {bfFixedCells, 109, 24, 512},  // round(sqrt(109 * 2 * 25^2)) = 369
               {bfFixedCells, 2, 9, 32},                                // round(sqrt(2 * 2 * 100)) = 20
               {bfFixedCells, 1, 0, 1}};
  for (const auto& c : cases) EXPECT_EQ(atlasSide(c.flags, c.count, c.pointSize), c.side) << c.pointSize;
  // Built from the face: digits fit the size rule's atlas at every size.
  for (int pointSize : {20, 24, 41}) {
    // Builds only the digits, so the atlas side comes from a real build and must match atlasSide's
    // prediction for ten glyphs.
    BuiltFont f(pointSize, "0123456789");
    EXPECT_EQ(f.bitmap.TextureSize(), atlasSide(0, 10, pointSize)) << pointSize;
  }
}

TEST(BitmapFont, TheGameSetAt24PointsFillsA512Atlas) {
  BuiltFont f(24);
  // At 24 points the full set fits the 512 side the size rule gives, so the atlas does not grow
  // here.
  EXPECT_EQ(f.bitmap.TextureSize(), 512);
  EXPECT_EQ(f.bitmap.FontName(), kGameFace);
}

// The stand-in face is too wide for 109 glyphs in 256 x 256 at 20 points: the atlas grows
// instead of leaving the last rows off its edge.
TEST(BitmapFont, AnOverflowingSetGetsALargerAtlasAndEveryGlyphStaysInside) {
  BuiltFont f(20);
  // atlasSide gives 256 at 20 points, so 512 shows that the build grew the atlas.
  EXPECT_EQ(f.bitmap.TextureSize(), 512);
  const std::vector<Quad> quads = f.draw(0, 0, TNkBitmapFont::DefaultCharacters());
  ASSERT_EQ(quads.size(), 108u);  // every character but the space
  // u2 and v2 are each glyph's far corner, so keeping them at or below 1 keeps the whole glyph
  // within the texture.
  for (const Quad& q : quads) {
    EXPECT_LE(q.u2, 1.0f);
    EXPECT_LE(q.v2, 1.0f);
  }
}

TEST(BitmapFont, GlyphsAreLaidOutRowByRowWithTwoTexelGaps) {
  BuiltFont f(24, "0123456789");
  const std::vector<Quad> q = f.draw(100, 50, "01");
  ASSERT_EQ(q.size(), 2u);
  // The expected coordinates come from TextWidth and TextHeight, so the test needs no font metrics
  // of its own.
  const int w0 = f.bitmap.TextWidth("0"), h = f.bitmap.TextHeight();
  const float s = 512;
  EXPECT_FLOAT_EQ(q[0].u1, 0);
  EXPECT_FLOAT_EQ(q[0].v1, 0);
  // Glyph 0 covers w0 + 1 by h + 1 texels from the origin, and glyph 1 starts at w0 + 2: with w0 =
  // 14 on a 512 side, u2 is 15/512 and the next u1 is 16/512.
  EXPECT_FLOAT_EQ(q[0].u2, (w0 + 1) / s);
  EXPECT_FLOAT_EQ(q[0].v2, (h + 1) / s);
  EXPECT_FLOAT_EQ(q[1].u1, (w0 + 2) / s);
  // The quad is the glyph's size, its right and bottom edges half a pixel out.
  EXPECT_FLOAT_EQ(q[0].left, 100);
  EXPECT_FLOAT_EQ(q[0].right, 100.0f + w0 + 0.5f);
  EXPECT_FLOAT_EQ(q[0].bottom, 50.0f + h + 0.5f);
  // The pen moves by w0 alone, so quad 0's half-pixel overhang overlaps quad 1 by 0.5.
  EXPECT_FLOAT_EQ(q[1].left, 100.0f + w0);
}

TEST(BitmapFont, ACarriageReturnStartsTheNextLineAtTheStartingX) {
  BuiltFont f;
  // The text goes through utf8ToCp1251 because the font's set holds single-byte Windows-1251
  // characters.
  const std::vector<Quad> q = f.draw(30, 40, utf8ToCp1251("Я\rЖ"));
  ASSERT_EQ(q.size(), 2u);
  EXPECT_FLOAT_EQ(q[1].left, 30);
  // One line down is TextHeight plus LineSpace, added to the starting y.
  EXPECT_FLOAT_EQ(q[1].top, 40.0f + f.bitmap.TextHeight() + f.bitmap.LineSpace);
}

TEST(BitmapFont, CentredTextRestartsLinesAtTheUncentredX) {
  BuiltFont f;
  f.bitmap.PositionMode = pmCenter;
  const auto face = FontRasterizer::open(kGameFace, 32, FontStyle{});
  // The cell width is the advance of 'a' in kGameFace opened at 32, while the font itself was
  // built at 24 points.
  const int cellWidth = face->advance(U'a'), cellHeight = f.bitmap.TextHeight();
  const std::vector<Quad> q = f.draw(400, 300, utf8ToCp1251("ЯЯЯ\rЖ"));
  ASSERT_EQ(q.size(), 4u);
  // Vertically the text moves up by a quarter of the cell height, rounded half away from zero.
  const float top = 300.0f - static_cast<float>(roundHalfAway(cellHeight * 0.25));
  // Centred by the cell width over the whole length, the carriage return included.
  EXPECT_FLOAT_EQ(q[0].left, 400.0f - static_cast<float>(roundHalfAway(5 * 0.5 * cellWidth)));
  EXPECT_FLOAT_EQ(q[0].top, top);
  // The second line restarts at the x passed in, not at the centred left edge.
  EXPECT_FLOAT_EQ(q[3].left, 400);
  EXPECT_FLOAT_EQ(q[3].top, top + static_cast<float>(cellHeight + f.bitmap.LineSpace));
}

TEST(BitmapFont, CharactersOutsideTheSetMeasureNothingAndDrawNothing) {
  BuiltFont f;
  const std::string ya = utf8ToCp1251("Я");
  // 'z' and the newline are outside the set and add nothing, so the width is that of the two
  // letters.
  EXPECT_EQ(f.bitmap.TextWidth(ya + "z\n" + ya), 2 * f.bitmap.TextWidth(ya));
  EXPECT_EQ(f.bitmap.TextWidth("xyz"), 1);  // nothing measured still reports 1
  EXPECT_TRUE(f.draw(0, 0, "xyz").empty());
  const std::vector<Quad> q = f.draw(0, 0, ya + "q" + ya);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_FLOAT_EQ(q[1].left, static_cast<float>(f.bitmap.TextWidth(ya)));  // the pen did not move
}

TEST(BitmapFont, ASpaceAdvancesByItsWidthAndTheSpacingWithoutDrawing) {
  BuiltFont f;
  // The spacing is added by drawing but not by measuring.
  f.bitmap.Spacing = 3;
  const std::string ya = utf8ToCp1251("Я");
  const std::vector<Quad> q = f.draw(10, 0, ya + " " + ya);
  ASSERT_EQ(q.size(), 2u);
  const int space = f.bitmap.TextWidth(" ");
  EXPECT_GT(space, 1);
  // Spacing follows every glyph, the space included: 10, plus the letter's width, plus 3, then the
  // space's width plus 3.
  EXPECT_FLOAT_EQ(q[1].left, 10.0f + f.bitmap.TextWidth(ya) + 3 + space + 3);
  // Measuring leaves the spacing out.
  EXPECT_EQ(f.bitmap.TextWidth(ya + " " + ya), 2 * f.bitmap.TextWidth(ya) + space);
}

TEST(BitmapFont, ScaleAffectsMeasuringAndDrawingAboutTheTextPosition) {
  BuiltFont f;
  const std::string ya = utf8ToCp1251("Я");
  const int w = f.bitmap.TextWidth(ya), h = f.bitmap.TextHeight();
  f.bitmap.ScaleX = 2;
  f.bitmap.ScaleY = 3;
  // ScaleX and ScaleY multiply the measured width and height by 2 and 3.
  EXPECT_EQ(f.bitmap.TextWidth(ya), 2 * w);
  EXPECT_EQ(f.bitmap.TextHeight(), 3 * h);
  f.device().draws.clear();
  // The expected right edge uses only this call's factor of 2, not ScaleX, and left stays at 100,
  // so the quad grows from the text position.
  f.bitmap.TextOutColor(100, 100, 0, 2, 2, 0xFFFFFFFF, ya, 0);
  const Quad q = quadOf(f.device().draws.at(0));
  EXPECT_FLOAT_EQ(q.left, 100);
  EXPECT_FLOAT_EQ(q.right, 100 + 2 * (w + 0.5f));
}

// A device whose textures are smaller than the atlas makes a smaller font, drawn back up.
TEST(BitmapFont, ASmallTextureLimitShrinksTheAtlasNotTheText) {
  test::FontFixture small;
  small.device().maxTexture = 256;
  // maxTexture is set before start(), so the device limit applies when the build chooses its
  // atlas.
  small.start();
  // An empty character string still builds a set that holds the letter drawn below.
  small.bitmap.BuildFromSystemFont(kGameFace, "", 0, 24);
  EXPECT_EQ(small.bitmap.TextureSize(), 256);
  // The 512 side the size rule gives at 24 points is halved to the device's 256, and SizeFactor
  // holds that 0.5 ratio.
  EXPECT_FLOAT_EQ(small.bitmap.SizeFactor(), 0.5f);
  BuiltFont full(24);
  // Height is compared within 2 pixels because it comes from half-size glyphs scaled back.
  EXPECT_NEAR(small.bitmap.TextHeight(), full.bitmap.TextHeight(), 2);
  const std::string ya = utf8ToCp1251("Я");
  small.bitmap.TextOutColor(0, 0, 0, 1, 1, 0xFFFFFFFF, ya, 0);
  const Quad q = quadOf(small.device().draws.at(0));
  EXPECT_NEAR(q.right - q.left, full.bitmap.TextWidth(ya), 2.5);
}

TEST(BitmapFont, AnImageFontTakesItsGlyphsFromThePicturesPatterns) {
  test::FontFixture f;
  // A 64 by 32 picture with 16 by 16 tiles gives four patterns in each row; a character takes the
  // pattern at its position in the set.
  TImageListItem& item =
      test::addTestImage(f.list, "glyphs", 64, 32, 16, 16, [](int, int) { return 0xFFFFFFFFu; });
  // The image list is attached before start(), as in the other image-font tests.
  f.bitmap.SetNkImageList(&f.list);
  f.start();
  f.bitmap.SetCharacters("ABCA");
  // With an image list attached, FontName reports the picture's Name.
  EXPECT_EQ(f.bitmap.FontName(), "glyphs");
  f.bitmap.TextOutColor(0, 0, 0, 1, 1, 0xFFFFFFFF, "CA B", 0);
  ASSERT_EQ(f.device().draws.size(), 3u);
  const Quad c = quadOf(f.device().draws[0]), a = quadOf(f.device().draws[1]),
             b = quadOf(f.device().draws[2]);
  EXPECT_EQ(f.device().draws[0].texture, item.Texture());
  // 'C' is third in "ABCA", so u1 is 2 * 16 / 64; v2 = 16/32 is the bottom of the top row of
  // patterns.
  EXPECT_FLOAT_EQ(c.u1, 32.0f / 64);  // pattern 2
  EXPECT_FLOAT_EQ(c.v2, 16.0f / 32);
  EXPECT_FLOAT_EQ(a.u1, 0);  // the first "A" wins
  // The space, not in the set, takes slot 0's size: it advances one cell.
  EXPECT_FLOAT_EQ(b.left, 48);
  EXPECT_FLOAT_EQ(b.u1, 16.0f / 64);
  // '?' is also outside the set, but it measures nothing, unlike the space when drawn: A and B
  // give 16 each.
  EXPECT_EQ(f.bitmap.TextWidth("AB?"), 32);
  EXPECT_EQ(f.bitmap.TextHeight(), 16);
}

TEST(BitmapFont, AnImageIndexBeyondTheListChangesNothing) {
  test::FontFixture f;
  test::addTestImage(f.list, "glyphs", 32, 16, 16, 16, [](int, int) { return 0xFFFFFFFFu; });
  f.bitmap.SetNkImageList(&f.list);
  f.start();
  // Index 5 is kept though the list holds one picture, and FontName still reports that picture; a
  // negative index leaves 5 in place.
  f.bitmap.SetNkImageIndex(5);
  EXPECT_EQ(f.bitmap.FontName(), "glyphs");
  EXPECT_EQ(f.bitmap.NkImageIndex(), 5);
  f.bitmap.SetNkImageIndex(-1);
  EXPECT_EQ(f.bitmap.NkImageIndex(), 5);
  // No picture to draw from and no atlas of its own: nothing is drawn.
  f.bitmap.SetCharacters("A");
  f.bitmap.TextOutColor(0, 0, 0, 1, 1, 0xFFFFFFFF, "A", 0);
  EXPECT_TRUE(f.device().draws.empty());
}

TEST(BitmapFont, ADeviceResetFallsBackUntilTheOwnerBuildsAgain) {
  const struct {
    bool withImageList;
    std::string fallback;
  } cases[] = {{true, "glyphs"}, {false, "Arial"}};
  for (const auto& c : cases) {
    test::FontFixture f;
    test::addTestImage(f.list, "glyphs", 32, 16, 16, 16, [](int, int) { return 0xFFFFFFFFu; });
    if (c.withImageList) f.bitmap.SetNkImageList(&f.list);
    f.start();
    f.bitmap.BuildFromSystemFont(kGameFace, "", 0, 24);
    // ResetDevice drops the built atlas, so the font reports its fallback until
    // RebuildFromSystemFont builds again from kGameFace at the earlier size.
    ASSERT_TRUE(f.screen.ResetDevice());
    EXPECT_EQ(f.bitmap.FontName(), c.fallback);
    f.bitmap.RebuildFromSystemFont();
    EXPECT_EQ(f.bitmap.FontName(), kGameFace);
    EXPECT_EQ(f.bitmap.TextureSize(), 512);
  }
}

TEST(BitmapFont, AFaceThatCannotBeMadeKeepsTheGlyphs) {
  BuiltFont f;
  const std::string ya = utf8ToCp1251("Я");
  const int width = f.bitmap.TextWidth(ya);
  // A point size of 0 makes no face, and the glyphs of the earlier 24-point build stay in use.
  f.bitmap.BuildFromSystemFont(kGameFace, "", 0, 0);
  EXPECT_EQ(f.bitmap.TextWidth(ya), width);
}

TEST(BitmapFont, AtlasTexelsAreWhiteWithFourBitAlpha) {
  const auto face = FontRasterizer::open(kGameFace, 32, FontStyle{});
  const std::string chars = utf8ToCp1251("ЖЯ@#");
  const int side = 64;  // two glyphs a row: the third wraps
  const AtlasLayout layout = layoutAtlas(*face, chars, 0, side);
  ASSERT_EQ(layout.glyphs.size(), 4u);
  // The third glyph wraps to x 0, one row down, at glyph 0's height plus the 2-texel gap.
  EXPECT_EQ(layout.glyphs[2].x, 0);
  EXPECT_EQ(layout.glyphs[2].y, layout.glyphs[0].height + 2);
  const std::vector<uint32_t> texels = paintAtlas(*face, layout, side);
  int lit = 0;
  for (uint32_t t : texels) {
    // Texels without coverage are 0 and skipped.
    if (t == 0) continue;
    ++lit;
    ASSERT_EQ(t & 0xFFFFFF, 0xFFFFFFu);
    // RGB is always white, and the alpha is a multiple of 17: 4-bit levels 0 to 15 times 17 give
    // 0, 17, up to 255.
    ASSERT_EQ((t >> 24) % 17, 0u);
  }
  // More than 100 lit texels shows that the glyphs were painted.
  EXPECT_GT(lit, 100);
}

}  // namespace
}  // namespace nk
