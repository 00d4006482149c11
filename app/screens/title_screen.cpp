/*
 * Draws the title picture and the world's sprites every frame, then opens the main menu once any
 * key except the one at index 0 has been released.
 */
#include "app/screens/title_screen.h"

#include <algorithm>

#include "app/screens/frame_painter.h"
#include "engine/nk_sprite.h"
#include "game/game_state.h"
#include "game/world.h"

namespace nk {

Transition TitleScreen::tick() {
  FramePainter& frame = parts_.frame;
  frame.begin();
  frame.picture("back_first", 1);
  parts_.world.sprites.Draw();
  frame.end();
  const auto& keys = parts_.game.KeyReleased;
  if (std::any_of(keys.begin() + 1, keys.end(), [](bool released) { return released; })) {
    return {.enter = ScreenState::MainMenu};
  }
  return {};
}

}  // namespace nk
