#include "tools/nk-level/laser_beam.h"

#include <gtest/gtest.h>

#include "game/world_fixture.h"
#include "game/world_objects.h"

namespace nk {
namespace {

TEST(LaserBeam, StartsHighSweepsDownAndLeavesTimeToCross) {
  const LaserBeam beam(205.0);
  for (int32_t m = 0; m < 50; ++m) EXPECT_FALSE(beam.low(m)) << m;
  int32_t firstLow = 0;
  while (!beam.low(firstLow)) ++firstLow;
  EXPECT_LT(firstLow, 100);
  EXPECT_TRUE(beam.clearFor(0, firstLow));
  EXPECT_FALSE(beam.clearFor(0, firstLow + 1));
  const auto wait = beam.worstWait(59);
  ASSERT_TRUE(wait.has_value());
  EXPECT_GT(*wait, 0);
  EXPECT_LT(*wait, 200);
  EXPECT_FALSE(beam.worstWait(400).has_value());  // no gap is that long
  // A beam built lower is low sooner.
  int32_t lowerFirst = 0;
  while (!LaserBeam(212.0).low(lowerFirst)) ++lowerFirst;
  EXPECT_LT(lowerFirst, firstLow);
}

// The model must say "low" on exactly the moves the game's own beam is below the catch line: a
// route that steps into a zone one move early is caught.
TEST(LaserBeam, LowOnTheSameMovesAsTheGamesBeam) {
  test::WorldFixture f;
  for (const int top : {190 + 15, 190 + 8, 186 + 15}) {  // the levels' beam heights, level 5's shifted
    const LaserBeam model(top);
    TLaser beam(f.world, 0, top);
    for (int32_t m = 0; m < 4000; ++m) {
      ASSERT_EQ(model.low(m), beam.Y > kLaserCatchLine) << "built at " << top << ", move " << m;
      beam.Move(1.0f);
    }
  }
}

}  // namespace
}  // namespace nk
