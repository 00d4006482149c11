/*
 * Lets the drawing helpers report marks without being handed a log. A MarkLog attaches itself to
 * its surface's user data under a private key, and note finds it from any context drawing on that
 * surface. The destructor detaches it, after which notes are dropped, and take empties the list
 * each time it is called.
 */
#include "tools/artgen/marks.h"

#include <algorithm>
#include <utility>

namespace nk::art {
namespace {

const cairo_user_data_key_t kLogKey{};

}  // namespace

MarkLog::MarkLog(cairo_surface_t* surface) : surface_(surface) {
  cairo_surface_set_user_data(surface_, &kLogKey, this, nullptr);
}

MarkLog::~MarkLog() { cairo_surface_set_user_data(surface_, &kLogKey, nullptr, nullptr); }

std::vector<Mark> MarkLog::take() { return std::exchange(marks_, {}); }

void MarkLog::note(cairo_t* cr, Mark::Kind kind, std::string_view text, Rect box) {
  auto* log = static_cast<MarkLog*>(cairo_surface_get_user_data(cairo_get_target(cr), &kLogKey));
  if (log == nullptr) return;
  // A scaled or mirrored drawing: the box around the four corners.
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  // For example, after translating by 100 and scaling x by -1, a 10 by 4 box at the origin lands
  // at x 100 and x 90, so the logged box is (90, 0, 10 x 4).
  for (const Point corner : {Point{box.x, box.y}, Point{box.right(), box.y}, Point{box.x, box.bottom()},
                             Point{box.right(), box.bottom()}}) {
    double x = corner.x, y = corner.y;
    cairo_user_to_device(cr, &x, &y);
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  log->marks_.push_back({kind, std::string(text), {left, top, right - left, bottom - top}});
}

}  // namespace nk::art
