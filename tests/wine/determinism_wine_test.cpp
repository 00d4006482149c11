// The determinism table across the builds: every shipped house played along its planned route by
// the Linux build and by the Windows build under Wine gives the same snapshot, byte for byte, and
// the same screenshot, pixel for pixel.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/planned_route.h"
#include "engine/png_decode.h"
#include "game/screen_states.h"
#include "wine_game.h"

namespace nk::wine {
namespace {

constexpr int kLevels = 6;

class SameHouseOnBothBuilds : public testing::TestWithParam<int> {};

TEST_P(SameHouseOnBothBuilds, GivesTheSameSnapshotAndScreenshot) {
  NK_NEEDS_WINDOWS_BUILD();
  const int level = GetParam();
  const std::string house = std::to_string(level);
  std::map<std::string, std::filesystem::path> dirs;
  for (const char* build : {"linux", "windows"}) dirs[build] = e2e::gameDir("house" + house + "-" + build);
  const e2e::PlannedRoute route = e2e::planRoute(dirs["linux"], level, 1);
  ASSERT_GT(route.enterPass, 0) << "nk-level route failed for level " << level;
  // The level-complete screen, its time bonus counted: the panel, the money and the score.
  const std::string script = route.script + std::to_string(route.enterPass) + " screenshot end.png\n";
  const std::vector<std::string> args{"--headless", "--level",  house,
                                      "--seed",     "5",        "--script",
                                      "route.txt",  "--frames", std::to_string(route.enterPass + 1),
                                      "--dump",     "end.json"};
  for (const auto& [build, dir] : dirs) std::ofstream(dir / "route.txt") << script;

  const e2e::GameRun linux = e2e::runGame(args, dirs["linux"]);
  ASSERT_EQ(linux.status, 0) << linux.stderrText;
  const Finished windows = runWindowsGame(args, dirs["windows"]);
  ASSERT_EQ(windows.status, 0) << windows.output;

  const std::string snapshot = e2e::readText(dirs["linux"] / "end.json");
  EXPECT_EQ(e2e::readJson(dirs["linux"] / "end.json")["ScreenState"], ScreenState::LevelComplete);
  EXPECT_EQ(e2e::readText(dirs["windows"] / "end.json"), snapshot);
  const auto linuxShot = decodePng(e2e::readText(dirs["linux"] / "end.png"));
  const auto windowsShot = decodePng(e2e::readText(dirs["windows"] / "end.png"));
  ASSERT_TRUE(linuxShot && windowsShot);
  EXPECT_EQ(windowsShot->width, linuxShot->width);
  EXPECT_EQ(windowsShot->height, linuxShot->height);
  EXPECT_TRUE(windowsShot->pixels == linuxShot->pixels) << "the screenshots differ";
}

INSTANTIATE_TEST_SUITE_P(ShippedHouses, SameHouseOnBothBuilds, testing::Range(1, kLevels + 1));

}  // namespace
}  // namespace nk::wine
