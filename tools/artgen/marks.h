#pragma once
#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "tools/artgen/paint.h"

namespace nk::art {

// What the layout check needs to know of a drawing: where the letters of its captions are and
// where the glass of its panels is, in the pixels of the surface drawn on.
struct Mark {
  enum class Kind { Caption, Panel };
  Kind kind;
  std::string text;  // a caption's words; empty for a panel
  Rect box;
};

// While it lives, collects the marks of everything drawn on one surface.
class MarkLog {
 public:
  explicit MarkLog(cairo_surface_t* surface);
  ~MarkLog();
  MarkLog(const MarkLog&) = delete;
  MarkLog& operator=(const MarkLog&) = delete;

  // The marks made since the last take.
  std::vector<Mark> take();

  // For the drawing helpers: box is in the context's user space, the log wants surface pixels.
  static void note(cairo_t* cr, Mark::Kind kind, std::string_view text, Rect box);

 private:
  cairo_surface_t* surface_;
  std::vector<Mark> marks_;
};

}  // namespace nk::art
