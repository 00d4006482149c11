// A name typed on a US layout: Latin letters in the English edition; in the Russian one, the
// Russian layout's letters of the same keys. The system's language chooses the edition.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "codec/cp1251.h"
#include "codec/text_codec.h"
#include "window_test.h"

namespace nk::window {
namespace {

class Names : public WindowTest {};

// The name edit of the options screen.
Snapshot nameEdit(const Snapshot& s) {
  for (const auto& w : s["widgets"]) {
    if (w["name"] == "Edit") return w;
  }
  return nullptr;
}

TEST_F(Names, ANameTypedOnAUsLayoutIsSavedInTheEditionsLetters) {
  const struct {
    const char* lang;
    const char* language;
    const char* saved;
  } cases[] = {
      {"en_US.UTF-8", "en", "John"},
      {"ru_RU.UTF-8", "ru", "Ощрт"},
  };
  display().setLayout("us");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    std::filesystem::remove(folder().path() / "Config.cfg");  // the name starts empty
    WindowGame& game = start({}, {{"LANG", c.lang}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}});
    EXPECT_EQ(game.waitForState(2)["language"], c.language);
    game.input().keys({"space"});
    game.waitForState(3);
    game.input().keys({"Down"});
    game.waitFor([](const Snapshot& s) { return s["MenuIndex"] == 1; }, "Options chosen");
    game.input().keys({"Return"});
    game.waitForState(6);
    game.input().keys({"Up", "Return"});  // the name, editing it
    game.waitFor([](const Snapshot& s) { return nameEdit(s)["focused"] == true; }, "the name edit editing");
    game.input().type("John");
    game.waitFor([&](const Snapshot& s) { return nameEdit(s)["text"] == c.saved; }, "the name typed");
    game.input().keys({"Return"});
    game.waitFor([](const Snapshot& s) { return nameEdit(s)["focused"] == false; }, "editing ended");
    game.input().keys({"Down", "Return"});  // Apply
    EXPECT_EQ(game.waitForState(3)["PlayerName"], c.saved);

    // The way out saves it.
    game.input().keys({"Escape"});
    game.waitForState(9);
    game.input().keys({"Up", "Return"});  // Yes; without a promotion screen the window closes
    ASSERT_EQ(game.waitForExit(), 0) << game.log();
    std::ifstream config(folder().path() / "Config.cfg", std::ios::binary);
    std::string line;
    for (int i = 0; i < 4; ++i) std::getline(config, line);
    EXPECT_EQ(cp1251ToUtf8(decodeConfigLine(line)), std::string(c.saved) + "%");
  }
}

}  // namespace
}  // namespace nk::window
