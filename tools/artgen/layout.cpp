/*
 * Checks the drawn pictures against the game's layout and gathers every breach as one line of
 * text. layoutProblems passes each scene and then each name box to a single Checker, which appends
 * faults to its list and hands that list back once, by move. For a scene, it first checks each
 * layer's captions against that layer's own tile. Then it walks every pair of layers, lower one
 * first, testing the lower one's captions against the upper one's tile on screen and the upper
 * one's tile against any panel glass of the lower one. Marks are in tile pixels and are shifted by
 * the layer's position before any comparison.
 */
#include "tools/artgen/layout.h"

#include <algorithm>
#include <cstdio>

#include "codec/cp1251.h"
#include "codec/game_characters.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/text.h"

namespace nk::art {
namespace {

// The comparisons are strict, so boxes that only share an edge do not overlap: a box ending at x
// 100 and one starting at x 100 give false.
bool overlap(Rect a, Rect b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Half a pixel of anti-aliasing on either side is not a fault.
bool inside(Rect r, Rect within) {
  // For example, a caption box starting at x -0.4 still counts as inside a tile at 0, but one
  // starting at -0.6 does not.
  constexpr double kSlack = 0.5;
  return r.x >= within.x - kSlack && r.y >= within.y - kSlack && r.right() <= within.right() + kSlack &&
         r.bottom() <= within.bottom() + kSlack;
}

Rect moved(Rect r, Point by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

std::string describe(Rect r) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.w, r.h);
  return text;
}

class Checker {
 public:
  Checker(const Catalog& catalog, const PictureMarks& marks, Language language)
      : catalog_(catalog), marks_(marks), language_(language) {}

  void scene(const Scene& s) {
    for (const Layer& layer : s.layers) captionsInTheTile(layer);
    for (size_t below = 0; below < s.layers.size(); ++below) {
      for (size_t above = below + 1; above < s.layers.size(); ++above) {
        coveredCaptions(s, s.layers[below], s.layers[above]);
        offThePanel(s, s.layers[below], s.layers[above]);
      }
    }
  }

  void nameBox(const NameBox& box) {
    const Canvas scratch(1, 1);
    // Converts points to pixels at 96 pixels per inch, so 18 points become 24 pixels.
    const Font font{kDisplayFace, box.pointSize * 96.0 / 72.0};
    double widest = 0;
    std::string letter;
    // Converts each character the edition's game accepts from its single cp1251 byte and measures
    // it. The widest one sets the worst case, and on a tie the first one found is named in the
    // message.
    for (const char c : gameCharacters(language_)) {
      const std::string one = cp1251ToUtf8(std::string(1, c));
      const double w = measure(scratch.cr(), one, font).w;
      if (w > widest) widest = w, letter = one;
    }
    // For example, a margin of 8, a widest letter of 20 and a caret of 12 need 16 + 200 + 12 = 228
    // pixels. The message rounds this up to a whole pixel.
    const double needed = 2 * box.textMargin + 10 * widest + measure(scratch.cr(), "_", font).w;
    const int width = catalog_.find(box.picture).tileW;
    if (width < needed)
      fault(box.picture + ": " + std::to_string(width) + " pixels wide, but ten \"" + letter +
            "\" and the caret at " + std::to_string(box.pointSize) + " points need " +
            std::to_string(static_cast<int>(needed + 0.99)));
  }

  // This can only be called on an rvalue checker, so the list is moved out rather than copied.
  std::vector<std::string> problems() && { return std::move(problems_); }

 private:
  const std::vector<Mark>& marksOf(const std::string& picture, int frame) const {
    static const std::vector<Mark> none;
    const auto found = marks_.find(picture);
    // A picture with no recorded marks, or a frame beyond those recorded, gets a shared empty
    // list, so such a layer raises no fault.
    if (found == marks_.end() || frame >= static_cast<int>(found->second.size())) return none;
    return found->second[static_cast<size_t>(frame)];
  }

  void captionsInTheTile(const Layer& layer) {
    const Picture& p = catalog_.find(layer.picture);
    const Rect tile{0, 0, static_cast<double>(p.tileW), static_cast<double>(p.tileH)};
    for (const Mark& m : marksOf(p.name, layer.frame)) {
      if (m.kind == Mark::Kind::Caption && !inside(m.box, tile))
        fault(p.name + ": \"" + m.text + "\" at " + describe(m.box) + " runs off its tile " + describe(tile));
    }
  }

  // Places the layer's tile at its screen position. The frame does not change the size.
  Rect onScreen(const Layer& layer) const {
    const Picture& p = catalog_.find(layer.picture);
    return {layer.at.x, layer.at.y, static_cast<double>(p.tileW), static_cast<double>(p.tileH)};
  }

  void coveredCaptions(const Scene& s, const Layer& below, const Layer& above) {
    const Rect cover = onScreen(above);
    for (const Mark& m : marksOf(below.picture, below.frame)) {
      const Rect box = moved(m.box, below.at);
      if (m.kind == Mark::Kind::Caption && overlap(box, cover))
        fault(s.name + ": \"" + m.text + "\" of " + below.picture + " at " + describe(box) + " lies under " +
              above.picture + " at " + describe(cover));
    }
  }

  void offThePanel(const Scene& s, const Layer& below, const Layer& above) {
    const Rect top = onScreen(above);
    for (const Mark& m : marksOf(below.picture, below.frame)) {
      const Rect glass = moved(m.box, below.at);
      // A picture that touches the glass must lie wholly within it, allowing the half-pixel slack.
      // A picture that misses the glass entirely is not a fault.
      if (m.kind == Mark::Kind::Panel && overlap(top, glass) && !inside(top, glass))
        fault(s.name + ": " + above.picture + " at " + describe(top) + " hangs off the panel of " +
              below.picture + " " + describe(glass));
    }
  }

  void fault(std::string text) { problems_.push_back(std::move(text)); }

  const Catalog& catalog_;
  const PictureMarks& marks_;
  Language language_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> layoutProblems(const Catalog& catalog, const PictureMarks& marks,
                                        const Layout& layout, Language language) {
  Checker checker(catalog, marks, language);
  for (const Scene& s : layout.scenes) checker.scene(s);
  for (const NameBox& box : layout.nameBoxes) checker.nameBox(box);
  return std::move(checker).problems();
}

}  // namespace nk::art
