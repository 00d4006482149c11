/*
 * Dims the level while the game is paused and brings it back when play resumes. enter removes the
 * "value" sprites, adds the "pause" panel and greys the screen and the side font to 160. Each tick
 * then redraws the still level until P, F1 or Escape restarts the clock, restores full brightness
 * and hands back to play. The close box instead leaves for the quit dialog, restoring the
 * brightness after the tear-down.
 */
#include "app/screens/pause_screen.h"

#include "app/menus/menu_text.h"
#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "app/screens/side_panel.h"
#include "app/window/window_timer.h"
#include "audio/sound_board.h"
#include "engine/nk_screen.h"
#include "game/game_state.h"
#include "game/world.h"
#include "game/world_objects.h"
#include "platform/keys.h"

namespace nk {

Transition PauseScreen::enter() {
  killByName(parts_.world.sprites, "value");
  parts_.game.ScreenState = ScreenState::Pause;
  new TMenuExitGame(parts_.world, "pause", "pause", 2000, 140, 210);
  // Everything drawn is dimmed while the game is paused.
  setScreenGrey(160);
  return {};
}

void PauseScreen::leave() {
  clearKeyReleased(parts_.game);
  killByName(parts_.world.sprites, "pause");
}

void PauseScreen::setScreenGrey(uint8_t grey) {
  parts_.screen.SetRed(grey);
  parts_.screen.SetGreen(grey);
  parts_.screen.SetBlue(grey);
  parts_.font.SetColor(grey, grey, grey);
}

Transition PauseScreen::tick() {
  AppState& game = parts_.game;
  // All three are taken, whichever ends the pause.
  const bool letterP = takeReleased(game, 'P');
  const bool f1 = takeReleased(game, vk::F1);
  const bool escape = takeReleased(game, vk::Escape);
  if (letterP || f1 || escape) {
    parts_.clock.SetEnabled(true);
    setScreenGrey(255);
    return {.leave = {ScreenState::Pause}, .backToPlay = true};
  }
  parts_.frame.begin();
  parts_.world.sprites.Draw();
  // The numbers get the same 160 as the dimmed screen, so they do not stand out brighter.
  parts_.panel.drawNumbers(160);
  parts_.frame.end();
  return {};
}

std::optional<Transition> PauseScreen::closeRequested() {
  return Transition{.leave = {ScreenState::Pause},
                    .then = [this] { setScreenGrey(255); },
                    .enter = ScreenState::QuitDialog};
}

}  // namespace nk
