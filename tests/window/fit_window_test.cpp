// The window on today's screens: it opens at the largest whole scale of the picture that fits the
// desktop, shows the picture sharp and letterboxed at any size, maps the pointer through the
// scaling, and opens again where and as large as the player left it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/png_decode.h"
#include "exit_screen.h"
#include "window_picture.h"
#include "window_test.h"

namespace nk::window {
namespace {

constexpr int kWidth = 800, kHeight = 600;

// A 1440p desktop, where twice the picture fits.
class LargeDesktop : public WindowTest {
 protected:
  LargeDesktop() : WindowTest("2560x1440x24") {}

  // The title screen as a headless run draws it: the picture the window scales.
  ArgbImage headlessTitle() const {
    const auto script = folder().path() / "title.txt", shot = folder().path() / "title.png";
    std::ofstream(script) << "10 screenshot " << shot.string() << "\n";
    const int status =
        test::runToEnd({.args = {NK_GAME_BINARY, "--headless", "--workdir", folder().path().string(),
                                 "--seed", "1", "--script", script.string(), "--frames", "11"},
                        .env = {}});
    EXPECT_EQ(status, 0);
    std::ifstream in(shot, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return decodePng(bytes.str()).value_or(ArgbImage{});
  }

  // Waits until the window has the size and the game has shown a few frames in it since.
  WindowGeometry sizedTo(WindowGame& game, int width, int height) {
    game.waitFor(
        [&](const Snapshot&) {
          const WindowGeometry g = display().geometry(game.window());
          return g.width == width && g.height == height;
        },
        "the window at " + std::to_string(width) + "x" + std::to_string(height));
    game.waitPasses(30);
    return display().geometry(game.window());
  }
};

class FullHdDesktop : public WindowTest {
 protected:
  FullHdDesktop() : WindowTest("1920x1080x24") {}
};

// How the window's picture differs from the headless one scaled `scale` times into the middle of
// the window: blocks not all of one colour (not sharp), blocks far from the headless pixel, and
// bar pixels that are not black.
struct Differences {
  int blurredBlocks = 0, wrongBlocks = 0, litBars = 0;
};

Differences compare(const std::vector<uint32_t>& window, int width, int height, const ArgbImage& picture,
                    int scale) {
  Differences d;
  const int left = (width - kWidth * scale) / 2, top = (height - kHeight * scale) / 2;
  const auto at = [&](int x, int y) {
    return window[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
  };
  // The window's device and the headless rasteriser may round a blend differently by a step.
  const auto close = [](uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16}) {
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 2)
        return false;
    }
    return true;
  };
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t block = at(left + x * scale, top + y * scale);
      bool sharp = true;
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx)
          sharp = sharp && at(left + x * scale + dx, top + y * scale + dy) == block;
      }
      if (!sharp) ++d.blurredBlocks;
      if (!close(block, picture.pixels[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFFu)) ++d.wrongBlocks;
    }
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inside = x >= left && x < left + kWidth * scale && y >= top && y < top + kHeight * scale;
      if (!inside && at(x, y) != 0) ++d.litBars;
    }
  }
  return d;
}

TEST_F(LargeDesktop, TheFirstStartOpensAtTwiceThePicture) {
  WindowGame& game = start();
  game.waitForState(2);
  const WindowGeometry g = display().geometry(game.window());
  EXPECT_EQ(g.width, 2 * kWidth);
  EXPECT_EQ(g.height, 2 * kHeight);
}

TEST_F(FullHdDesktop, TheFirstStartOpensAtThePicturesOwnSize) {
  WindowGame& game = start();
  game.waitForState(2);
  const WindowGeometry g = display().geometry(game.window());
  EXPECT_EQ(g.width, kWidth);
  EXPECT_EQ(g.height, kHeight);
}

TEST_F(LargeDesktop, AtAnySizeThePictureIsSharpAndLetterboxed) {
  const ArgbImage title = headlessTitle();
  ASSERT_EQ(title.width, kWidth);
  manageWindows();
  WindowGame& game = start();
  game.waitForState(2);
  const struct { int width, height, scale; } sizes[] = {{1600, 1200, 2}, {1700, 1300, 2}, {1000, 700, 1}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    if (display().geometry(game.window()).width != size.width) game.input().resize(size.width, size.height);
    sizedTo(game, size.width, size.height);
    const std::vector<uint32_t> shown = windowPicture(display().name(), game.window());
    ASSERT_EQ(shown.size(), static_cast<size_t>(size.width) * static_cast<size_t>(size.height));
    const Differences d = compare(shown, size.width, size.height, title, size.scale);
    EXPECT_EQ(d.blurredBlocks, 0);
    EXPECT_EQ(d.wrongBlocks, 0);
    EXPECT_EQ(d.litBars, 0);
  }
}

// The exit button is at (510, 420) of the picture; at twice the size the pointer finds it at
// twice the place, and where it was at 1x there is only the background.
TEST_F(LargeDesktop, AClickAtTheScaledPlaceOfTheExitButtonPressesIt) {
  writeExitScreen(folder());
  WindowGame& game = start();
  goFromTheTitleToTheExitScreen(game);
  game.input().click(570, 445);
  game.waitPasses(30);
  const Snapshot missed = game.snapshot();
  EXPECT_EQ(missed["share"]["pointer"], (nlohmann::json{{"x", 285}, {"y", 222}}));
  game.input().click(2 * 570 + 1, 2 * 445 + 1);
  ASSERT_EQ(game.waitForExit(), 0) << game.log();
}

TEST_F(LargeDesktop, TheWindowOpensAgainAsLargeAndWhereThePlayerLeftIt) {
  manageWindows();
  {
    WindowGame& game = start();
    game.waitForState(2);
    game.input().resize(1700, 1300);
    display().run({"xdotool", "windowmove", std::to_string(game.window()), "300", "60"});
    game.waitFor(
        [&](const Snapshot&) {
          const WindowGeometry g = display().geometry(game.window());
          return g.width == 1700 && g.x != 0;
        },
        "the window resized and moved");
    game.waitPasses(10);
    ASSERT_EQ(game.terminate(), 0) << game.log();
  }
  std::ifstream in(folder().path() / "settings.ini");
  std::ostringstream settings;
  settings << in.rdbuf();
  EXPECT_NE(settings.str().find("window.width=1700\n"), std::string::npos) << settings.str();
  EXPECT_NE(settings.str().find("window.height=1300\n"), std::string::npos) << settings.str();
  const auto number = [&](const std::string& key) {
    const size_t at = settings.str().find(key + "=");
    return at == std::string::npos ? -1 : std::stoi(settings.str().substr(at + key.size() + 1));
  };
  WindowGame& again = start();
  again.waitForState(2);
  const WindowGeometry g = display().geometry(again.window());
  EXPECT_EQ(g.width, 1700);
  EXPECT_EQ(g.height, 1300);
  EXPECT_EQ(g.x, number("window.x"));
  EXPECT_EQ(g.y, number("window.y"));
}

}  // namespace
}  // namespace nk::window
