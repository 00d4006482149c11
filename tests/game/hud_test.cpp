/*
 * Tests the HUD text: the time format and colour, and where the side numbers go.
 */
#include "game/hud.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

// Only 0:10 and below turn red; 0:11 and anything with minutes stays grey.
TEST(Hud, TimeReadsMinutesColonTwoDigitSecondsAndTurnsRedForTheLastTen) {
  const struct {
    int minutes, seconds;
    const char* text;
    uint32_t color;
  } cases[] = {{3, 5, "3:05", 0xFF323232u}, {0, 11, "0:11", 0xFF323232u}, {0, 10, "0:10", 0xFFFF1414u},
               {0, 0, "0:00", 0xFFFF1414u}, {5, 0, "5:00", 0xFF323232u},  {1, 59, "1:59", 0xFF323232u}};
  for (const auto& c : cases) {
    EXPECT_EQ(formatTime(c.minutes, c.seconds), c.text);
    EXPECT_EQ(timeColor(c.minutes, c.seconds), c.color) << c.text;
  }
}

TEST(Hud, SideNumbersAreCentredOnThePanel) {
  // The values fit 720 minus half of n, rounded down: 15 gives 720 - 7 = 713.
  EXPECT_EQ(sideNumberX(0), 720);
  EXPECT_EQ(sideNumberX(15), 713);
  EXPECT_EQ(sideNumberX(40), 700);
}

}  // namespace
}  // namespace nk
