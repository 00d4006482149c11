/*
 * Works out where a game picture sits in a window and maps window points back to picture pixels.
 * fitPicture picks a whole-number or a smooth scale and centres the result. windowToPicture undoes
 * that rectangle.
 */
#include "platform/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace nk {

int largestWholeScale(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
  // A zero picture size would divide by zero below.
  if (pictureWidth < 1 || pictureHeight < 1) return 1;
  return std::max(1, std::min(areaWidth / pictureWidth, areaHeight / pictureHeight));
}

PictureRect fitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight, Scaling scaling) {
  if (areaWidth < 1 || areaHeight < 1 || pictureWidth < 1 || pictureHeight < 1) return {};
  PictureRect rect;
  // Sharp scaling needs at least one whole copy to fit; otherwise it falls through to smooth
  // shrinking.
  const bool wholeFits = areaWidth >= pictureWidth && areaHeight >= pictureHeight;
  if (scaling == Scaling::Sharp && wholeFits) {
    // For example, 320x200 in 1000x700 scales by min(3, 3) = 3, giving 960x600 at x 20, y 50.
    const int scale = largestWholeScale(areaWidth, areaHeight, pictureWidth, pictureHeight);
    rect.width = pictureWidth * scale;
    rect.height = pictureHeight * scale;
  } else {
    // Smooth scaling uses the smaller ratio, for example 320x200 in 1000x700 gives 3.125 and
    // 1000x625 at y 37; clamping keeps rounding inside the area and at least 1.
    const double scale = std::min(static_cast<double>(areaWidth) / pictureWidth,
                                  static_cast<double>(areaHeight) / pictureHeight);
    rect.width = std::clamp(static_cast<int>(std::lround(pictureWidth * scale)), 1, areaWidth);
    rect.height = std::clamp(static_cast<int>(std::lround(pictureHeight * scale)), 1, areaHeight);
    rect.smooth = true;
  }
  // Integer halving puts any odd leftover pixel on the right or bottom bar.
  rect.x = (areaWidth - rect.width) / 2;
  rect.y = (areaHeight - rect.height) / 2;
  return rect;
}

PicturePoint windowToPicture(int x, int y, double pixelsPerUnitX, double pixelsPerUnitY,
                             const PictureRect& rect, int pictureWidth, int pictureHeight) {
  if (rect.width < 1 || rect.height < 1) return {x, y};
  // The pixel under the middle of the window's unit, then the picture's pixel that covers it.
  const auto along = [](int at, double perUnit, int start, int shown, int size) {
    // For example, x 10 at 2 pixels per unit with rect.x 20 and width 960 gives pixel 1, and 1 *
    // 320 / 960 floors to picture column 0.
    const double pixel = (at + 0.5) * perUnit - start;
    return static_cast<int>(std::floor(pixel * size / shown));
  };
  return {along(x, pixelsPerUnitX, rect.x, rect.width, pictureWidth),
          along(y, pixelsPerUnitY, rect.y, rect.height, pictureHeight)};
}

}  // namespace nk
