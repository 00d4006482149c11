// artgen's layout check on small made-up pictures: it must name a caption hidden under a panel or
// cut off by its tile, a button hanging off its panel, and a name field too narrow for ten letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/artgen/layout.h"
#include "tools/artgen/text.h"
#include "tools/artgen/ui.h"

namespace nk::art {
namespace {

// Renders every picture as artgen does, keeping what the drawing left behind.
PictureMarks marksOf(const Catalog& catalog) {
  PictureMarks marks;
  for (const Picture& p : catalog.pictures()) render(p, &marks[p.name]);
  return marks;
}

bool mentions(const std::vector<std::string>& problems, const std::string& what) {
  return std::ranges::any_of(problems,
                             [&](const std::string& p) { return p.find(what) != std::string::npos; });
}

Catalog pictures() {
  Catalog c;
  // A backdrop with one caption at the top left, and a panel with one at its foot.
  c.add("backdrop", 400, 300, 1,
        [](cairo_t* cr, int) { caption(cr, "Заголовок", 10, 10, titleLook(30), Align::Left); });
  c.add("dialog", 200, 200, 1, [](cairo_t* cr, int) {
    panel(cr, {0, 0, 200, 200});
    caption(cr, "Внизу", 100, 150, labelLook(20));
  });
  c.add("button", 60, 30, 1, [](cairo_t* cr, int) { button(cr, {0, 0, 60, 30}, "Да", false, 16); });
  c.add("field", 100, 40, 1, [](cairo_t* cr, int) { plate(cr, {0, 0, 100, 40}, true); });
  c.add("cut", 50, 50, 1, [](cairo_t* cr, int) { caption(cr, "Длинная надпись", 25, 10, labelLook(20)); });
  return c;
}

TEST(ArtLayout, NamesEveryFaultAndPassesAGoodLayout) {
  const Catalog catalog = pictures();
  const PictureMarks marks = marksOf(catalog);
  const struct {
    const char* what;
    Layout layout;
    const char* fault;  // nullptr: no fault
  } cases[] = {
      {"the dialog clear of the caption",
       {{{"aside", {{"backdrop", 0, {0, 0}}, {"dialog", 0, {200, 100}}}}}, {}},
       nullptr},
      {"the dialog over the caption",
       {{{"over", {{"backdrop", 0, {0, 0}}, {"dialog", 0, {20, 0}}}}}, {}},
       "\"Заголовок\" of backdrop"},
      {"a button over the panel's caption",
       {{{"button", {{"dialog", 0, {0, 0}}, {"button", 0, {70, 140}}}}}, {}},
       "\"Внизу\" of dialog"},
      {"a button off the panel's glass",
       {{{"off", {{"dialog", 0, {0, 0}}, {"button", 0, {170, 20}}}}}, {}},
       "button at (170, 20, 60 x 30) hangs off the panel of dialog"},
      {"a caption cut off by its tile", {{{"cut", {{"cut", 0, {0, 0}}}}}, {}}, "runs off its tile"},
      {"a field too narrow", {{}, {{"field", 20, 3}}}, "field: 100 pixels wide"},
      {"a field wide enough for small letters", {{}, {{"field", 4, 3}}}, nullptr},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> problems = layoutProblems(catalog, marks, c.layout, Language::Russian);
    if (c.fault == nullptr) {
      EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
    } else {
      EXPECT_TRUE(mentions(problems, c.fault)) << c.what;
      EXPECT_EQ(problems.size(), 1u) << c.what;
    }
  }
}

}  // namespace
}  // namespace nk::art
