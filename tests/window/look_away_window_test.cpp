// The player looks away: another window takes the keyboard, or the game's is minimised. Play
// pauses as P pauses it, and a minimised game falls silent until it is back.
#include "window_test.h"

namespace nk::window {
namespace {

class LookingAway : public WindowTest {
 protected:
  WindowGame& playing() {
    manageWindows();
    WindowGame& game = start({"--level", "2"});
    game.waitForState(11);
    game.input().keys({"Return"});
    EXPECT_EQ(game.waitForState(12)["timers"]["clock"], true);
    return game;
  }
};

// Switching full screen is no looking away: play goes on in full screen and back in the window.
// Another window taking the keyboard is.
TEST_F(LookingAway, AnotherWindowTakingTheKeyboardPausesPlayButSwitchingFullScreenDoesNot) {
  WindowGame& game = playing();
  for (const bool on : {true, false}) {
    game.input().keys({"F11"});
    game.waitFor([on](const Snapshot& s) { return s["AppliedFullScreen"] == on; }, "the switch");
    const Snapshot s = game.waitPasses(60);
    EXPECT_EQ(s["ScreenState"], 12);
    EXPECT_EQ(s["timers"]["clock"], true);
  }
  {
    // A window manager gives a new window the focus.
    Process other(
        {{"xmessage", "-center", "away"}, display().environment(), (folder().path() / "other.log").string()});
    EXPECT_EQ(game.waitForState(16)["timers"]["clock"], false);
  }
  game.input().focus();
  game.input().keys({"p"});
  EXPECT_EQ(game.waitForState(12)["timers"]["clock"], true);
}

TEST_F(LookingAway, AMinimisedGamePausesAndFallsSilentUntilItIsBack) {
  WindowGame& game = playing();
  EXPECT_EQ(game.snapshot()["audioPaused"], false);
  game.input().minimise();
  const Snapshot away =
      game.waitFor([](const Snapshot& s) { return s["audioPaused"] == true; }, "the sound paused");
  EXPECT_EQ(game.waitForState(16)["timers"]["clock"], false);
  display().run({"xdotool", "windowactivate", std::to_string(game.window())});
  game.waitFor([](const Snapshot& s) { return s["audioPaused"] == false; }, "the sound back");
  EXPECT_EQ(game.snapshot()["ScreenState"], 16) << "the player goes on with P";
}

}  // namespace
}  // namespace nk::window
