#include <gtest/gtest.h>

#include "game/key_cursor.h"
#include "world_fixture.h"

namespace nk {
namespace {

// The cursor over the places a menu gives it: a listed entry sets the place and whatever of mirror
// and scale it names; an entry the menu lacks leaves the cursor where it is.
TEST(KeyCursor, PlacesItselfBesideTheFocusedEntry) {
  test::WorldFixture f;
  test::addPicture(f.images.ImageList(), "cursor", 60, 40, 1);
  AppState state;
  CursorPlaces menu;
  TKeyCurs cursor(f.world, state, menu);
  int highlighted = -1;
  cursor.OnHighlight = [&](int selected) { highlighted = selected; };
  const CursorPlaces yesNo{{{422, 505, 0.4f, true}, {335, 395, 0.4f, false}}, std::nullopt, true};
  const CursorPlaces column{{{60, 80}, {60, 150}, {60, 220}}};
  const CursorPlaces scaledFirst{{{420, 126, 1.0f, false}, {330, 392, 0.6f, false}}, 1.0f};
  const struct {
    const char* name;
    const CursorPlaces& places;
    int entry;
    bool mirrored;
    float scale;
    float x, y;
    int highlight;
  } cases[] = {
      {"yes", yesNo, 0, true, 0.4f, 422, 505, 0},
      {"no", yesNo, 1, false, 0.4f, 335, 395, 1},
      {"a column keeps mirror and scale", column, 2, false, 0.4f, 60, 220, -1},
      {"listed", scaledFirst, 1, false, 0.6f, 330, 392, -1},
      {"unlisted: scale 1, place kept", scaledFirst, 7, false, 1.0f, 330, 392, -1},
      {"-1: stays", column, -1, false, 1.0f, 330, 392, -1},
  };
  for (const auto& c : cases) {
    highlighted = -1;
    menu = c.places;
    state.MenuIndex = c.entry;
    cursor.Move(1);
    EXPECT_EQ(cursor.FlipH, c.mirrored) << c.name;
    EXPECT_FLOAT_EQ(cursor.ScaleX, c.scale) << c.name;
    EXPECT_EQ(cursor.X, c.x) << c.name;
    EXPECT_EQ(cursor.Y, c.y) << c.name;
    EXPECT_EQ(highlighted, c.highlight) << c.name;
  }
}

}  // namespace
}  // namespace nk
