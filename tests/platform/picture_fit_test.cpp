#include "platform/picture_fit.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(PictureFit, TheWindowShowsThePictureLetterboxedAtWholeScalesWhenSharp) {
  const struct {
    int width, height;
    Scaling scaling;
    PictureRect fit;
  } cases[] = {
      {800, 600, Scaling::Sharp, {0, 0, 800, 600, false}},
      {1600, 1200, Scaling::Sharp, {0, 0, 1600, 1200, false}},
      {1700, 1300, Scaling::Sharp, {50, 50, 1600, 1200, false}},
      {1920, 1080, Scaling::Sharp, {560, 240, 800, 600, false}},    // 2x would be 1200 high
      {2560, 1440, Scaling::Sharp, {480, 120, 1600, 1200, false}},  // a 1440p screen
      {3840, 2160, Scaling::Sharp, {720, 180, 2400, 1800, false}},  // 4K: 3x
      {1599, 1200, Scaling::Sharp, {399, 300, 800, 600, false}},    // a pixel short of 2x
      {400, 300, Scaling::Sharp, {0, 0, 400, 300, true}},           // not even 1x fits: smooth
      {700, 600, Scaling::Sharp, {0, 37, 700, 525, true}},
      {1920, 1080, Scaling::Smooth, {240, 0, 1440, 1080, true}},
      {1700, 1300, Scaling::Smooth, {0, 12, 1700, 1275, true}},
      {800, 600, Scaling::Smooth, {0, 0, 800, 600, true}},
      {0, 600, Scaling::Sharp, {0, 0, 0, 0, false}},  // a window of no size shows nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(fitPicture(c.width, c.height, 800, 600, c.scaling), c.fit);
  }
}

TEST(PictureFit, TheFirstWindowIsTheLargestWholeScaleThatFits) {
  EXPECT_EQ(largestWholeScale(1920, 1050, 800, 600), 1);
  EXPECT_EQ(largestWholeScale(2560, 1400, 800, 600), 2);
  EXPECT_EQ(largestWholeScale(3840, 2110, 800, 600), 3);
  EXPECT_EQ(largestWholeScale(640, 480, 800, 600), 1);  // a small desktop still gets the picture
}

TEST(PictureFit, APointOfTheWindowIsThePicturePixelUnderIt) {
  const PictureRect twice{50, 50, 1600, 1200, false};
  const PictureRect once{0, 0, 800, 600, false};
  const struct {
    int x, y;
    double perUnit;
    PictureRect rect;
    PicturePoint at;
  } cases[] = {
      {0, 0, 1.0, once, {0, 0}},
      {799, 599, 1.0, once, {799, 599}},
      {50, 50, 1.0, twice, {0, 0}},
      {51, 51, 1.0, twice, {0, 0}},
      {52, 53, 1.0, twice, {1, 1}},
      {1190, 940, 1.0, twice, {570, 445}},  // the exit screen's button, at twice its size
      {49, 10, 1.0, twice, {-1, -20}},      // on the bars, past the picture's edges
      {1660, 1260, 1.0, twice, {805, 605}},
      {595, 470, 2.0, twice, {570, 445}},  // a high-DPI display: two pixels to a unit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(windowToPicture(c.x, c.y, c.perUnit, c.perUnit, c.rect, 800, 600), c.at);
  }
}

}  // namespace
}  // namespace nk
