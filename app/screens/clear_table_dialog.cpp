/*
 * Puts a Yes/No question over the high-score table. Yes resets the scores and No leaves them; both
 * clear released keys, play the check sound and go back to the table. tick hands the same way back
 * to the menu's frame routine for its back key.
 */
#include "app/screens/clear_table_dialog.h"

#include "app/screens/screen_sprites.h"
#include "audio/sound_board.h"
#include "game/game_state.h"
#include "game/hi_scores.h"
#include "game/world.h"
#include "game/world_objects.h"

namespace nk {

namespace {

// Only ClearTable is left, so the HiScores screen is entered afresh and builds its buttons and
// sprites again.
Transition backToTable() { return {.leave = {ScreenState::ClearTable}, .enter = ScreenState::HiScores}; }

}  // namespace

Transition ClearTableDialog::enter() {
  parts_.game.ScreenState = ScreenState::ClearTable;
  MenuWidgets& menu = parts_.menu;
  menu.newYesNoList(
      [this] {
        ResetHiScores(parts_.game.HiScores);
        clearKeyReleased(parts_.game);
        parts_.sounds.playEffect("check");
        return backToTable();
      },
      [this] {
        clearKeyReleased(parts_.game);
        parts_.sounds.playEffect("check");
        return backToTable();
      });
  menu.newKeyCursor();
  menuStep(parts_.world.sprites);
  new TExitMenu(parts_.world, "scr_clearhiscr", "scr_clearhiscr", 20, 240, 40);
  return {};
}

// Four sprites head the list: the dialog's panel and cursor, and the table's.
void ClearTableDialog::leave() {
  parts_.menu.freeFirstSprite(4);
  parts_.menu.freeList();
}

Transition ClearTableDialog::tick() { return parts_.menu.screenFrame(backToTable); }

}  // namespace nk
