#pragma once
#include <map>
#include <string>
#include <vector>

#include "codec/language.h"
#include "tools/artgen/catalog.h"
#include "tools/artgen/marks.h"

namespace nk::art {

// A picture as the game puts it on screen.
struct Layer {
  std::string picture;
  int frame = 0;
  Point at;
};

// One screen's pictures, bottom first: the captions of each must stay clear of every picture above
// it, and what lies on a panel's glass must lie wholly on it.
struct Scene {
  std::string name;
  std::vector<Layer> layers;
};

// A name field: ten of the widest letters of the edition's font at its size, and the caret after
// them, must fit between its text margins.
struct NameBox {
  std::string picture;
  int pointSize;
  int textMargin;
};

struct Layout {
  std::vector<Scene> scenes;
  std::vector<NameBox> nameBoxes;
};

// Where the game stacks our pictures and which of them take a player's name.
const Layout& gameLayout();

// Each picture's marks, frame by frame, in its tile's pixels.
using FrameMarks = std::vector<std::vector<Mark>>;
using PictureMarks = std::map<std::string, FrameMarks>;

// Everything in the drawn pictures that the layout does not allow: a caption cut off by its tile
// or hidden under a picture over it, a picture hanging off the panel it lies on, a name field too
// narrow for the letters of language's edition. Empty when all is well.
std::vector<std::string> layoutProblems(const Catalog& catalog, const PictureMarks& marks,
                                        const Layout& layout, Language language);

}  // namespace nk::art
