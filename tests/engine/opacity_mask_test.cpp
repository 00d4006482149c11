/*
 * Tests OpacityMask, which is built from 32-bit texels plus a row width and reports a texel as
 * solid only when it is non-zero and lies inside the picture.
 */
#include <gtest/gtest.h>

#include "engine/opacity_mask.h"

namespace nk {
namespace {

// One probe: a label, a position and the expected answer.
struct SolidCase {
  const char* what;
  int column, row;
  bool solid;
};

TEST(OpacityMask, SolidIsANonZeroTexelInsideThePicture) {
  // 3 x 2: transparent black, opaque red, a colour at alpha 0 / opaque black, alpha alone, zero.
  const OpacityMask mask({0u, 0xFFFF0000u, 0x00123456u, 0xFF000000u, 0x01000000u, 0u}, 3);
  const SolidCase cases[] = {
      {"zero", 0, 0, false},
      {"opaque red", 1, 0, true},
      {"a colour at alpha 0", 2, 0, true},
      {"opaque black", 0, 1, true},
      {"alpha alone", 1, 1, true},
      {"zero at the end", 2, 1, false},
      {"left of the picture", -1, 0, false},
      {"above", 1, -1, false},
      {"right of a row, not the next row", 3, 0, false},
      {"below", 1, 2, false},
  };
  // Flattened, column 3 of row 0 would land on row 1's solid first texel; expecting false shows
  // that columns are checked against the width.
  for (const SolidCase& c : cases) EXPECT_EQ(mask.solid(c.column, c.row), c.solid) << c.what;
}

TEST(OpacityMask, EmptyMaskHasNothingSolid) {
  EXPECT_FALSE(OpacityMask().solid(0, 0));
  // A width of 0 makes even a non-zero texel unreachable.
  EXPECT_FALSE(OpacityMask({0xFFFFFFFFu}, 0).solid(0, 0));
}

}  // namespace
}  // namespace nk
