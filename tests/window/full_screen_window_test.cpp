// Alt+Enter and F11 switch full screen from any screen, as the options do, and back.
#include <fstream>
#include <string>

#include "window_test.h"

namespace nk::window {
namespace {

// The 1920x1080 screen lets full screen be told from the 800-wide window by width alone.
class FullScreen : public WindowTest {
 protected:
  FullScreen() : WindowTest("1920x1080x24") {}

  // Config.cfg's first line, in its letter code.
  std::string storedMode() const {
    // Binary mode and getline keep the line's trailing \r, which kTrue and kFalse include.
    std::ifstream in(folder().path() / "Config.cfg", std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
  }
};

constexpr const char* kTrue = "B4HE7MF\r";
constexpr const char* kFalse = "N3SY265F\r";

TEST_F(FullScreen, AltEnterSwitchesToFullScreenAndBackWithoutLeavingTheTitle) {
  manageWindows();
  WindowGame& game = start();
  game.waitForState(2);
  // Each switch is checked in turn: the applied flag, the option, the window's width, the title
  // screen (state 2) still shown after ten passes, and the saved first line.
  const auto mode = [&](bool on) {
    const Snapshot s = game.waitFor([on](const Snapshot& seen) { return seen["AppliedFullScreen"] == on; },
                                    on ? "full screen" : "the window");
    EXPECT_EQ(s["FullScreen"], on);
    game.waitFor(
        [&](const Snapshot&) { return display().geometry(game.window()).width == (on ? 1920 : 800); },
        "the window's size");
    EXPECT_EQ(game.waitPasses(10)["ScreenState"], 2) << "neither Alt nor Enter reached the title";
    EXPECT_EQ(storedMode(), on ? kTrue : kFalse);
  };
  game.input().keys({"alt+Return"});
  mode(true);
  // Height is checked once, in full screen, where it must match the 1080 screen.
  EXPECT_EQ(display().geometry(game.window()).height, 1080);
  game.input().keys({"alt+Return"});
  mode(false);
  game.input().keys({"F11"});
  mode(true);
  game.input().keys({"F11"});
  mode(false);
}

}  // namespace
}  // namespace nk::window
