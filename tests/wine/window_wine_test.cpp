// The Windows build in a real window under Wine, on an X display of its own (Xvfb), driven by real
// keys (xdotool): the title, the main menu, the first house and its pause, each seen in the
// game's snapshot; the window shows the title's text and the panel's numbers, which need the
// fonts the game ships beside itself. Then out by the exit path from a folder of Cyrillic name,
// which starts fscommand\wgame.exe.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "e2e/game_run.h"
#include "engine/png_decode.h"
#include "game/screen_states.h"
#include "window/window_picture.h"
#include "window/window_test.h"
#include "wine_game.h"

namespace nk::wine {
namespace {

struct Box {
  int left, top, right, bottom;
};

// Pixels of the box near white: the game's text there, nothing where a font is missing.
int textPixels(const std::vector<uint32_t>& rgb, int width, const Box& box) {
  int count = 0;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const uint32_t p = rgb[static_cast<size_t>(y * width + x)];
      if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200) ++count;
    }
  }
  return count;
}

// A screenshot's pixels as the window's come: 0xRRGGBB, 800 x 600.
std::vector<uint32_t> shotPixels(const std::filesystem::path& png) {
  const auto shot = decodePng(e2e::readText(png));
  std::vector<uint32_t> rgb;
  if (shot) {
    for (uint32_t p : shot->pixels) rgb.push_back(p & 0xFFFFFFu);
  }
  return rgb;
}

// The share of pixels no channel of which is more than a little off: the window's device may
// round a blend differently from the headless one.
double alike(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size() || a.empty()) return 0;
  size_t same = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    bool close = true;
    for (int shift : {0, 8, 16})
      close = close && std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)) <= 8;
    same += close ? 1 : 0;
  }
  return static_cast<double>(same) / static_cast<double>(a.size());
}

// A screen shot by the Linux build, headless: the title, the first house's panel.
std::filesystem::path linuxShot(const std::string& name, const std::vector<std::string>& args,
                                const std::string& script) {
  const auto dir = e2e::gameDir("window-" + name);
  std::ofstream(dir / "shot.txt") << script;
  std::vector<std::string> all = args;
  for (const char* arg : {"--headless", "--script", "shot.txt", "--frames", "1000"}) all.emplace_back(arg);
  e2e::runGame(all, dir);
  return dir / "shot.png";
}

class WineWindow : public testing::Test {
 protected:
  void SetUp() override { NK_NEEDS_WINDOWS_BUILD(); }
};

TEST_F(WineWindow, KeysLeadFromTheTitleIntoTheFirstHouseAndPauseIt) {
  const auto prefix = WinePrefix::fresh("window");
  window::TestFolder folder("wine-window");
  window::XDisplay display(folder.path() / "xvfb.log");
  {
    // The edition the Linux build's shots below play.
    window::WindowGame game(display, folder, {"--language", "ru"}, {}, prefix->windowGame());
    game.waitForState(static_cast<int>(ScreenState::Title));
    game.waitPasses(120);  // a second for the window to show the first frames
    const auto title = window::windowPicture(display.name(), game.window());
    ASSERT_EQ(title.size(), 800u * 600u) << "the window's client area is 800 x 600";
    // The title stands still: the window shows what the Linux build shoots, its text too.
    EXPECT_GT(alike(title, shotPixels(linuxShot("title", {}, "100 screenshot shot.png\n"))), 0.99);

    game.input().keys({"space"});
    game.waitForState(static_cast<int>(ScreenState::MainMenu));
    game.input().keys({"Return"});  // Start: the first house's intro, then its quick help
    game.waitForState(static_cast<int>(ScreenState::LevelIntro));
    game.input().keys({"Return"});
    game.waitFor([](const window::Snapshot& s) { return s["ScreenState"] == 18 && s["stateCounter"] > 122; },
                 "the quick help taking keys");
    game.input().keys({"Return"});
    game.waitForState(static_cast<int>(ScreenState::Play));
    const auto play = window::windowPicture(display.name(), game.window());
    const auto shot =
        shotPixels(linuxShot("panel", {"--level", "1"}, "20 tap Enter\n900 screenshot shot.png\n"));
    ASSERT_EQ(shot.size(), 800u * 600u);
    for (const Box& number : {Box{670, 175, 780, 215}, Box{670, 260, 780, 300}, Box{670, 345, 780, 385}}) {
      const int expected = textPixels(shot, 800, number);
      EXPECT_GT(expected, 20) << "the Linux build's panel shows its numbers";
      EXPECT_GT(textPixels(play, 800, number), expected / 2) << "a number of the panel at y " << number.top;
    }

    game.input().keys({"p"});
    EXPECT_EQ(game.waitForState(static_cast<int>(ScreenState::Pause))["timers"]["clock"], false);
  }  // the game ends with its window

  // Out by the exit path from a game folder of Cyrillic name: Config.cfg is saved there, and the
  // follow-up program is started with its parameter.
  window::TestFolder cyrillic("выход");
  std::filesystem::create_directories(cyrillic.path() / "fscommand");
  std::filesystem::copy_file(windowsBuild() / "wine-helpers" / "nk-echo-args.exe",
                             cyrillic.path() / "fscommand" / "wgame.exe");
  window::WindowGame leaving(display, cyrillic, {}, {}, prefix->windowGame());
  leaving.waitForState(static_cast<int>(ScreenState::Title));
  leaving.input().keys({"space"});
  leaving.waitForState(static_cast<int>(ScreenState::MainMenu));
  leaving.input().keys({"Escape"});
  leaving.waitForState(static_cast<int>(ScreenState::ExitConfirm));
  leaving.input().keys({"Up"});
  leaving.waitFor([](const window::Snapshot& s) { return s["MenuIndex"] == 0; }, "Yes chosen");
  leaving.input().keys({"Return"});
  ASSERT_EQ(leaving.waitForExit(), 0) << leaving.log();
  prefix->waitForPrograms();
  EXPECT_TRUE(std::filesystem::exists(cyrillic.path() / "Config.cfg"));
  const std::string args = e2e::readText(cyrillic.path() / "fscommand" / "args.txt");
  EXPECT_NE(args.find("wgame.exe\" target=\"_blank\""), std::string::npos) << args;
}

}  // namespace
}  // namespace nk::wine
