// Config.cfg goes back and forth between the Linux and the Windows build: CR LF lines both ways,
// the same bytes for the same settings, and each reads what the other wrote. A game without the
// fonts it ships says which it lacks.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/game_run.h"
#include "wine_game.h"

namespace nk::wine {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kNamed{"--headless", "--seed", "1", "--script", "name.txt", "--frames", "600"};
const std::vector<std::string> kRead{"--headless", "--frames", "1", "--dump", "read.json"};

int lines(const std::string& text, const std::string& ending) {
  int count = 0;
  for (size_t at = text.find(ending); at != std::string::npos; at = text.find(ending, at + 1)) ++count;
  return count;
}

TEST(WineFiles, ConfigCfgGoesFromEitherBuildToTheOther) {
  NK_NEEDS_WINDOWS_BUILD();
  const fs::path linux = e2e::gameDir("config-linux"), windows = e2e::gameDir("config-windows");
  std::ofstream(linux / "name.txt") << nameAndLeaveScript("Лис");
  std::ofstream(windows / "name.txt") << nameAndLeaveScript("Лис");
  ASSERT_EQ(e2e::runGame(kNamed, linux).status, 0);
  const Finished named = runWindowsGame(kNamed, windows);
  ASSERT_EQ(named.status, 0) << named.output;
  const std::string written = e2e::readText(linux / "Config.cfg");
  EXPECT_EQ(lines(written, "\r\n"), 25);
  EXPECT_EQ(lines(written, "\n"), 25) << "no bare LF";
  EXPECT_EQ(e2e::readText(windows / "Config.cfg"), written) << "the same settings, the same bytes";

  // Each build reads what the other wrote.
  fs::copy_file(linux / "Config.cfg", windows / "Config.cfg", fs::copy_options::overwrite_existing);
  std::ofstream(windows / "name.txt") << nameAndLeaveScript("Ёж");
  ASSERT_EQ(runWindowsGame(kRead, windows).status, 0);
  EXPECT_EQ(e2e::readJson(windows / "read.json")["PlayerName"], "Лис");
  ASSERT_EQ(runWindowsGame(kNamed, windows).status, 0);
  fs::copy_file(windows / "Config.cfg", linux / "Config.cfg", fs::copy_options::overwrite_existing);
  ASSERT_EQ(e2e::runGame(kRead, linux).status, 0);
  EXPECT_EQ(e2e::readJson(linux / "read.json")["PlayerName"], "ЛисЁж") << "typed after the name it had read";
}

// Without fonts\ beside it the game would show no number and no text: it names each face it lacks
// (bold Arial is the bitmap font's own until the game gives it its face).
TEST(WineFiles, AGameWithoutItsFontsSaysWhichOneIsMissing) {
  NK_NEEDS_WINDOWS_BUILD();
  const fs::path dir = e2e::gameDir("no-fonts");
  fs::copy_file(windowsGame(), dir / "nokturo.exe");
  const Finished run = WinePrefix::shared().run(
      {(dir / "nokturo.exe").string(), "--workdir", ".", "--headless", "--frames", "1", "--dump", "end.json"},
      {}, dir);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(
      e2e::readJson(dir / "end.json")["messages"],
      nlohmann::json::array(
          {R"(The font "Arial" cannot be found: there is no fonts\DejaVuSans-Bold.ttf beside the game.)",
           R"(The font "verdana" cannot be found: there is no fonts\DejaVuSans.ttf beside the game.)",
           R"(The font "DS Zombie Cyr" cannot be found: there is no fonts\Comfortaa-Bold.ttf beside the game.)"}));
}

}  // namespace
}  // namespace nk::wine
