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

TEST_F(LookingAway, AnotherWindowTakingTheKeyboardPausesPlay) {
  WindowGame& game = playing();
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
