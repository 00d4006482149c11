#pragma once
#include <cstdint>

namespace nk {

// How the game's picture fills a window of another size.
enum class Scaling : uint8_t {
  Sharp,   // the largest whole multiple that fits, each pixel a square of pixels (smooth below 1x)
  Smooth,  // as large as fits, filtered
};

// Where the picture lies in the window's drawable area, in its pixels; black bars round it.
struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool smooth = false;  // filtered texels rather than the nearest one
  bool operator==(const PictureRect&) const = default;
};

// The picture fitted into an area, centred. An empty area gets an empty rectangle.
PictureRect fitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight, Scaling scaling);

// The largest whole scale at which the picture fits the area; 1 when not even that does.
int largestWholeScale(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);

// A point of the window, in the window's own units (a high-DPI display has pixelsPerUnit pixels
// to each), as a pixel of the picture in rect. Points on the bars run past the picture's edges.
struct PicturePoint {
  int x = 0, y = 0;
  bool operator==(const PicturePoint&) const = default;
};
PicturePoint windowToPicture(int x, int y, double pixelsPerUnitX, double pixelsPerUnitY,
                             const PictureRect& rect, int pictureWidth, int pictureHeight);

}  // namespace nk
