/*
 * Asks over the stopped level whether to give the game up. enter builds a Yes/No list with the
 * cursor on No: Yes switches back to menu music if music is on and goes to the score dialog, No
 * clicks and returns to play. Each tick hands the keys to the menu first and otherwise redraws the
 * frozen level with the dialog. leave starts the level clock on either answer; after Yes the score
 * dialog stops it again.
 */
#include "app/screens/quit_dialog.h"

#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "app/screens/side_panel.h"
#include "app/window/window_timer.h"
#include "audio/sound_board.h"
#include "game/game_state.h"
#include "game/key_cursor.h"
#include "game/world.h"
#include "game/world_objects.h"
#include "platform/keys.h"

namespace nk {

namespace {

// The tear-down clears the keys and starts the clock again.
Transition backToPlay() { return {.leave = {ScreenState::QuitDialog}, .backToPlay = true}; }

}  // namespace

Transition QuitDialog::enter() {
  AppState& game = parts_.game;
  MenuWidgets& menu = parts_.menu;
  killByName(parts_.world.sprites, "value");
  // A Return let go before the dialog came up cannot answer it at once.
  game.KeyReleased[vk::Return] = false;
  game.ScreenState = ScreenState::QuitDialog;
  menu.newYesNoList(
      [this] {
        clearKeyReleased(parts_.game);
        if (parts_.game.MusicOn) {
          parts_.sounds.stopTune("gamemusic");
          parts_.sounds.startTune("menumusic");
        }
        return Transition{.leave = {ScreenState::QuitDialog}, .enter = ScreenState::ScoreDialog};
      },
      [this] {
        parts_.sounds.playEffect("check");
        return backToPlay();
      });
  menu.newKeyCursor();
  new TMenuExitGame(parts_.world, "scr_ExitTheGame", "menuexitgame", 2000, 240, 40);
  game.MenuIndex = 1;  // No first
  menuStep(parts_.world.sprites);
  return {};
}

void QuitDialog::leave() {
  clearKeyReleased(parts_.game);
  parts_.menu.killKeyCursor();
  killByName(parts_.world.sprites, "menuexitgame");
  parts_.clock.SetEnabled(true);
  parts_.menu.freeList();
}

Transition QuitDialog::tick() {
  MenuWidgets& menu = parts_.menu;
  // An empty result means nothing was chosen, so the frame is drawn; otherwise the change is
  // returned without drawing.
  Transition next = menu.keys(backToPlay);
  if (!next.empty()) return next;
  // The level stands still behind the dialog; only the cursor takes its place.
  parts_.frame.begin();
  if (menu.KeyCursor != nullptr) menu.KeyCursor->Move(0);
  parts_.world.sprites.Draw();
  parts_.panel.drawNumbers(255);
  menu.drawWidgets();
  menu.drawCursor();
  parts_.frame.end();
  return {};
}

}  // namespace nk
