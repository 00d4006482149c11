/*
 * Checks that a ConfirmButton reports its key on release only when the release screen, and every
 * screen reported while it was held, match the screen it was pressed on. In every other case the
 * release yields nothing. A press returns Space on Play and Return on any other screen.
 */
#include "app/input/confirm_button.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/keys.h"

namespace nk {
namespace {

TEST(ConfirmButton, ItsReleaseActsOnlyOnTheScreenItWasPressedOn) {
  using enum ScreenState;
  const struct {
    const char* what;
    ScreenState pressedOn;
    std::vector<ScreenState> framesOn;  // the screens the game shows while it is held
    ScreenState releasedOn;
    // The key the release should report, or none when the press must be dropped.
    std::optional<int> released;
  } cases[] = {
      {"a menu", MainMenu, {MainMenu, MainMenu}, MainMenu, vk::Return},
      {"play", Play, {Play}, Play, vk::Space},
      {"a dialog over play", QuitDialog, {}, QuitDialog, vk::Return},
      {"the intro ending into play", LevelIntro, {LevelIntro, Play}, Play, std::nullopt},
      {"play ending in the tally", Play, {Play, LevelComplete}, LevelComplete, std::nullopt},
      {"a screen left and come back to", Play, {Play, QuitDialog, Play}, Play, std::nullopt},
      {"a screen changed just before the release", LevelIntro, {LevelIntro}, Play, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConfirmButton button;
    const int key = button.press(c.pressedOn);
    EXPECT_EQ(key, c.pressedOn == Play ? vk::Space : vk::Return);
    // One frame on another screen spoils the release, even when play comes back before it.
    for (ScreenState screen : c.framesOn) button.screenIs(screen);
    EXPECT_EQ(button.release(c.releasedOn), c.released);
    // Whatever became of the last press, the next one counts.
    button.press(MainMenu);
    EXPECT_EQ(button.release(MainMenu), vk::Return);
  }
}

}  // namespace
}  // namespace nk
