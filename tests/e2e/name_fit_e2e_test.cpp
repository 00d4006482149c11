// A whole name of the widest letters fits its field: typed into the options screen's edit and the
// score dialog's, it changes no pixel outside the field.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/image_list_collection.h"
#include "engine/image_list_item.h"
#include "engine/oil_reader.h"
#include "engine/png_decode.h"
#include "game/name_fields.h"
#include "game_run.h"
#include "support/recording_messages.h"

namespace nk::e2e {
namespace {

struct Box {
  int x, y, w, h;
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The field's picture in the built library gives its size, as the game sizes the edit to it.
Box fieldBox(const std::string& picture, int x, int y) {
  test::RecordingMessages messages;
  TImageListCollection library(messages);
  readImageLibrary(readText(std::string(NK_GAME_DIR) + "/Data/data.oil"), library);
  const TImageListItem* item = library.Find(picture);
  if (item == nullptr) return {x, y, 0, 0};
  return {x, y, item->TileWidth(), item->TileHeight()};
}

std::optional<ArgbImage> screenshot(const std::filesystem::path& file) { return decodePng(readText(file)); }

TEST(NameFit, TenOfTheWidestLettersChangeNothingOutsideTheField) {
  const struct {
    const char* where;
    std::vector<std::string> args;
    std::string toTheField;  // script lines that leave the field focused by pass 990
    const char* widget;
    const char* picture;
  } fields[] = {
      // Options from the main menu, then up from Cancel to the name and Enter to write in it.
      {"options", {}, "0 tap Space\n5 tap Down\n10 tap Enter\n15 tap Up\n20 tap Enter\n", "Edit", "Edit"},
      // The score dialog of a game given up from the quit dialog.
      {"score dialog",
       {"--level", "4"},
       "1 tap Enter\n900 tap Escape\n920 tap Up\n930 tap Enter\n",
       "NameEdit",
       "editname"},
  };
  for (const char* letter : {"Ш", "Ю"}) {
    std::string ten;
    for (int i = 0; i < kNameMaxLength; ++i) ten += letter;
    for (const auto& f : fields) {
      SCOPED_TRACE(std::string(f.where) + ", " + letter);
      const auto dir = gameDir("name-fit");
      std::ofstream(dir / "fit.txt") << f.toTheField << "990 screenshot before.png\n"
                                     << "1000 type " << ten << "\n"
                                     << "1030 screenshot after.png\n1030 dump after.json\n";
      std::vector<std::string> args = f.args;
      args.insert(args.end(), {"--headless", "--seed", "1", "--script", "fit.txt", "--frames", "1031"});
      const auto run = runGame(args, dir);
      ASSERT_EQ(run.status, 0) << run.stderrText;

      const nlohmann::json state = readJson(dir / "after.json");
      nlohmann::json field;
      for (const auto& w : state["widgets"]) {
        if (w["name"] == f.widget) field = w;
      }
      ASSERT_TRUE(field.is_object());
      EXPECT_EQ(field["text"], ten);
      const Box box = fieldBox(f.picture, field["x"], field["y"]);
      ASSERT_GT(box.w, 0);

      const auto before = screenshot(dir / "before.png"), after = screenshot(dir / "after.png");
      ASSERT_TRUE(before && after);
      int inside = 0, outside = 0;
      for (int y = 0; y < after->height; ++y) {
        for (int x = 0; x < after->width; ++x) {
          const size_t i = static_cast<size_t>(y * after->width + x);
          if (before->pixels[i] == after->pixels[i]) continue;
          ++(box.contains(x, y) ? inside : outside);
          if (!box.contains(x, y) && outside == 1) ADD_FAILURE() << "changed at (" << x << ", " << y << ")";
        }
      }
      EXPECT_GT(inside, 0) << "the name is drawn";
      EXPECT_EQ(outside, 0);
    }
  }
}

}  // namespace
}  // namespace nk::e2e
