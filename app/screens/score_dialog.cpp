#include "app/screens/score_dialog.h"

#include <string>

#include "app/menus/menu_text.h"
#include "app/online/score_report.h"
#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "app/window/game_font.h"
#include "app/window/window_timer.h"
#include "audio/sound_board.h"
#include "engine/nk_bitmap_font.h"
#include "engine/nk_fader.h"
#include "game/game_state.h"
#include "game/key_cursor.h"
#include "game/name_fields.h"
#include "game/rank_score.h"
#include "game/world.h"
#include "game/world_objects.h"
#include "platform/keys.h"
#include "ui/gui_bitmap_font.h"
#include "ui/nk_edit.h"

namespace nk {

Transition ScoreDialog::enter() {
  AppState& game = parts_.game;
  // The level clock must not run out behind the dialog, and a finished dialog of an earlier
  // game must not end this one at once.
  parts_.clock.SetEnabled(false);
  game.ScoreDialogDone = false;
  parts_.fader.SetStartColor(0, 0, 0, 0);
  parts_.fader.SetEndColor(0, 0, 0, 0);
  parts_.fader.Reset();
  game.BlinkCounter = 0;
  for (int frame = 0; frame < kScoreDialogOpeningFrames; ++frame) {
    parts_.frame.begin();
    parts_.world.sprites.Draw();
    parts_.frame.end();
  }
  game.BlinkCounter = 0;
  game.KeyReleased[vk::Return] = false;
  game.ScreenState = ScreenState::ScoreDialog;
  addWidgets();
  MenuWidgets& menu = parts_.menu;
  menu.newKeyCursor();
  menu.KeyCursor->Visible = false;
  new TMenuExitGame(parts_.world, "yourscoreis", "yourscoreis", 2000, 240, 40);
  game.MenuIndex = 1;
  menuStep(parts_.world.sprites);
  TNkEdit& edit = *menu.ActiveEdit;
  edit.Focus();
  edit.CaretPos = edit.TextLength() + 1;
  game.KeyReleased[vk::Return] = game.KeyReleased[vk::Back] = false;
  typingScoreName = true;
  return {};
}

// Yes and No wait hidden while the name is typed.
void ScoreDialog::addWidgets() {
  MenuWidgets& menu = parts_.menu;
  menu.newYesNoList([this] { return answer(true); }, [this] { return answer(false); });
  menu.MenuButtons[0]->Visible = menu.MenuButtons[1]->Visible = false;
  setBitmapFontGrey();
  TNkEdit& edit = menu.addNameEdit("NameEdit", "editname", 308, 488, parts_.game.HiscoreName);
  buildGameFont(parts_.nameFont, kScoreNamePoints, parts_.language);
  edit.Font = &parts_.nameEditFont;
}

void ScoreDialog::setBitmapFontGrey() {
  parts_.bitmapFont.SetRed(50);
  parts_.bitmapFont.SetGreen(50);
  parts_.bitmapFont.SetBlue(50);
}

// After the last house the game-complete picture is up, else the lose picture.
void ScoreDialog::leave() {
  TNkSprite& sprites = parts_.world.sprites;
  killByName(sprites, parts_.game.Level >= 7 ? "backcomplete" : "lose");
  killByName(sprites, "yourscoreis");
  parts_.menu.killKeyCursor();
  sprites.Dead();
  parts_.menu.freeList();
}

Transition ScoreDialog::answer(bool send) {
  AppState& game = parts_.game;
  game.NewHiScore = false;
  clearKeyReleased(game);
  if (game.MusicOn) {
    parts_.sounds.stopTune("gamemusic");
    parts_.sounds.startTune("menumusic");
  }
  parts_.sounds.playEffect("check");
  RankScore(game);
  if (send) ReportScore(parts_.host, parts_.scoreServer, game);
  game.ScoreDialogDone = true;
  const ScreenState next = game.NewHiScore ? ScreenState::HiScores : ScreenState::MainMenu;
  // A game lost or given up still has its house; after the last level it is already gone, and
  // whatever is left goes.
  if (game.Level < 7) return {.leave = {ScreenState::ScoreDialog, ScreenState::Play}, .enter = next};
  return {.leave = {ScreenState::ScoreDialog},
          .then =
              [this] {
                TNkSprite& sprites = parts_.world.sprites;
                for (int i = 0; i < sprites.Count(); ++i) sprites.Items(i)->Dead();
                sprites.Dead();
              },
          .enter = next};
}

// Enter with a name: the name is kept, and Yes and No come up.
void ScoreDialog::takeName() {
  MenuWidgets& menu = parts_.menu;
  TNkEdit& edit = *menu.ActiveEdit;
  typingScoreName = false;
  parts_.game.HiscoreName = edit.Text;
  edit.Unfocus();
  edit.Visible = false;
  menu.MenuButtons[0]->Visible = menu.MenuButtons[1]->Visible = true;
  menu.KeyCursor->Visible = true;
  TImageListItem* send = parts_.world.image("scr_send");
  forEachNamed(parts_.world.sprites, "yourscoreis", [send](TSprite& panel) { panel.SetImage(send); });
}

Transition ScoreDialog::tick() {
  AppState& game = parts_.game;
  MenuWidgets& menu = parts_.menu;
  Transition next;
  if (typingScoreName) {
    menu.blinkCaret();
    TNkEdit& edit = *menu.ActiveEdit;
    if (takeReleased(game, vk::Back) && !edit.Text.empty()) edit.Text.pop_back();
    // An empty name cannot be confirmed. Without a score server there is nothing to ask: the
    // score is ranked as after No.
    if (takeReleased(game, vk::Return) && !edit.Text.empty()) {
      takeName();
      if (parts_.scoreServer.empty()) next = answer(false);
    }
  } else {
    menu.moveFocus(false);
    if (takeReleased(game, vk::Return)) next = menu.activateFocused();
  }
  if (game.ScoreDialogDone) {
    next.frames = FrameHandOver::GameToMenu;
    return next;
  }
  drawFrame();
  return next;
}

void ScoreDialog::drawFrame() {
  MenuWidgets& menu = parts_.menu;
  TNkSprite& sprites = parts_.world.sprites;
  parts_.frame.begin();
  sprites.Move(0.0001f);
  sprites.Draw();
  menu.drawWidgets();
  parts_.font.SetColor(50, 50, 50);
  setBitmapFontGrey();
  if (menu.ActiveEdit->Visible) {
    textOutCentred(parts_.font, 410, 220, std::to_string(parts_.game.Score));
  } else {
    menu.drawCursor();
  }
  parts_.frame.end();
}

TNkEdit* ScoreDialog::nameEdit() {
  TNkEdit* edit = parts_.menu.ActiveEdit;
  return edit != nullptr && edit->Focused() ? edit : nullptr;
}

}  // namespace nk
