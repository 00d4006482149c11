// Every built house starts from --level, through the intro, with its walls and scenery.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "game_run.h"

namespace nk::e2e {
namespace {

// Runs each level with the same script in one folder, then counts sprites by class in the snapshot
// from pass 840.
TEST(LevelsE2e, EachHouseIsBuiltAfterTheIntro) {
  const struct {
    int level, walls, fon;
    ScreenState state;
  } cases[] = {{1, 15, 36, ScreenState::QuickHelp}, {2, 20, 40, ScreenState::Play},
               {3, 25, 44, ScreenState::Play},      {4, 30, 47, ScreenState::Play},
               {5, 36, 51, ScreenState::Play},      {6, 49, 58, ScreenState::Play}};
  const auto dir = gameDir("levels");
  {
    std::ofstream script(dir / "intro.txt");
    // Enter on pass 5 leaves the intro. With --frames 841, pass 840 still runs, so the dump is
    // written.
    script << "5 tap Enter\n840 dump play.json\n";
  }
  for (const auto& c : cases) {
    const auto run = runGame({"--headless", "--seed", "1", "--level", std::to_string(c.level), "--script",
                              "intro.txt", "--frames", "841"},
                             dir);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    // play.json is rewritten by each level's run, so this read gets the current level.
    const auto s = readJson(dir / "play.json");
    EXPECT_EQ(s["ScreenState"], c.state) << c.level;
    EXPECT_EQ(s["Level"], c.level);
    int walls = 0, fon = 0, players = 0;
    for (const auto& sprite : s["sprites"]) {
      // Each comparison yields a bool, which adds 1 or 0 to its count.
      walls += sprite["class"] == "Tmapsurf";
      fon += sprite["class"] == "TFonCell";
      players += sprite["class"] == "TPlayer";
    }
    EXPECT_EQ(walls, c.walls) << c.level;
    EXPECT_EQ(fon, c.fon) << c.level;
    EXPECT_EQ(players, 1);
    EXPECT_EQ(s["timers"]["game"], true);
  }
}

}  // namespace
}  // namespace nk::e2e
