/*
 * Asks, over the main menu, whether to leave the game. Yes goes straight to the exit screen, and
 * No clears released keys, plays the check sound and returns to the main menu. tick draws the
 * cursor on top each frame.
 */
#include "app/screens/exit_confirm.h"

#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "audio/sound_board.h"
#include "game/game_state.h"
#include "game/world.h"
#include "game/world_objects.h"

namespace nk {

namespace {

Transition backToMainMenu() { return {.leave = {ScreenState::ExitConfirm}, .enter = ScreenState::MainMenu}; }

}  // namespace

Transition ExitConfirmDialog::enter() {
  parts_.game.ScreenState = ScreenState::ExitConfirm;
  MenuWidgets& menu = parts_.menu;
  menu.newYesNoList(
      [] { return Transition{.leave = {ScreenState::ExitConfirm}, .enter = ScreenState::ExitScreen}; },
      [this] {
        clearKeyReleased(parts_.game);
        parts_.sounds.playEffect("check");
        return backToMainMenu();
      });
  menu.newKeyCursor();
  new TExitMenu(parts_.world, "scr_ExitTheGame", "scr_ExitTheGame", 0, 240, 40);
  // Set after the list and cursor are made and before menuStep, so the cursor's first step already
  // stands on this entry.
  parts_.game.MenuIndex = 1;  // No first
  menuStep(parts_.world.sprites);
  return {};
}

// Its panel and the cursor head the sprite list.
void ExitConfirmDialog::leave() {
  parts_.menu.freeList();
  parts_.menu.freeFirstSprite(2);
}

Transition ExitConfirmDialog::tick() {
  return parts_.menu.screenFrame(backToMainMenu, [this] { parts_.menu.drawCursor(); });
}

}  // namespace nk
