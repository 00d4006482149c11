#include "app/screens/options_screen.h"

#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "app/window/game_font.h"
#include "audio/sound_board.h"
#include "engine/nk_screen.h"
#include "game/game_state.h"
#include "game/name_fields.h"
#include "game/world.h"
#include "game/world_objects.h"
#include "platform/keys.h"
#include "ui/nk_button.h"
#include "ui/nk_edit.h"

namespace nk {

namespace {

// Apply and Cancel side by side under the three switches and the name. The cursor is set to
// scale 1 before every placing.
enum Entry : int8_t { kApply, kCancel, kFullScreenSwitch, kMusicSwitch, kSoundSwitch, kNameEdit };
constexpr CursorPlace beside(int8_t aSwitch) { return {420, 83 * aSwitch - 40, 1.0f, false}; }
constexpr MenuEntry kMenu[] = {
    {"b_apply",
     47,
     510,
     {270, 505, 0.7f, true},
     {.up = kNameEdit, .down = kFullScreenSwitch, .left = kCancel, .right = kCancel}},
    {"b_cancel",
     500,
     510,
     {368, 505, 0.7f, false},
     {.up = kNameEdit, .down = kFullScreenSwitch, .left = kApply, .right = kApply}},
    {nullptr, 615, 140, beside(kFullScreenSwitch), columnArrows(kFullScreenSwitch, 6)},
    {nullptr, 615, 225, beside(kMusicSwitch), columnArrows(kMusicSwitch, 6)},
    {nullptr, 615, 310, beside(kSoundSwitch), columnArrows(kSoundSwitch, 6)},
    {"Edit", 458, 384, {330, 392, 0.6f, false}, columnArrows(kNameEdit, 6)},
};
constexpr float kCursorScale = 1.0f;

}  // namespace

Transition OptionsScreen::enter() {
  AppState& game = parts_.game;
  MenuWidgets& menu = parts_.menu;
  game.ScreenState = ScreenState::Options;
  game.SavedPlayerName = game.PlayerName;
  // Before the edit is made, which takes its text colour from the font: after the score dialog's
  // grey the name would be hard to read. Smaller than the menus' letters, so ten fit the field.
  buildGameFont(parts_.font, kOptionsNamePoints, parts_.language);
  menu.newList(kMenu, kCursorScale);
  menu.addButton(
      kApply, [this] { return apply(); }, true);
  menu.addButton(
      kCancel, [this] { return cancel(); }, true);
  addSwitch(kFullScreenSwitch, game.FullScreen);
  addSwitch(kMusicSwitch, game.MusicOn);
  addSwitch(kSoundSwitch, game.SoundOn);
  const MenuEntry& name = kMenu[kNameEdit];
  menu.MenuButtons[kNameEdit] = &menu.addNameEdit("Edit", name.picture, name.x, name.y, game.PlayerName);
  new TOptionsMenu(parts_.world, "scr_opt", "scrOptions", 0, 20, 20);
  menu.newKeyCursor();
  game.MenuIndex = kCancel;
  menuStep(parts_.world.sprites);
  menu.ActiveEdit->Unfocus();
  return {};
}

// Its panel and the cursor head the sprite list.
void OptionsScreen::leave() {
  parts_.game.PlayerName = parts_.menu.ActiveEdit->Text;
  parts_.menu.ActiveEdit->Unfocus();
  parts_.menu.freeList();
  parts_.menu.freeFirstSprite(2);
}

void OptionsScreen::addSwitch(int index, bool& setting) {
  TNkButton& button = parts_.menu.addButton(
      index,
      [this, index, &setting] {
        toggleSwitch(index, setting);
        return Transition{};
      },
      false, setting ? "b_on" : "b_off");
  button.SetStatePattern(TNkGUIComponent::stNormal, 1);  // a switch shows its second tile
}

void OptionsScreen::toggleSwitch(int index, bool& setting) {
  if (index != kSoundSwitch) clearKeyReleased(parts_.game);
  setting = !setting;
  if (index == kMusicSwitch) {
    if (setting) {
      parts_.sounds.startTune("menumusic");
    } else {
      parts_.sounds.stopTune("menumusic");
    }
  }
  // Switching the sound off is silent; switching it on clicks.
  parts_.sounds.playEffect("check");
  showSwitch(index, setting);
}

void OptionsScreen::showSwitch(int index, bool on) {
  parts_.menu.setNormalLook(*parts_.menu.MenuButtons[static_cast<size_t>(index)], on ? "b_on" : "b_off", 1);
}

void OptionsScreen::fullScreenSwitched() { showSwitch(kFullScreenSwitch, parts_.game.FullScreen); }

Transition OptionsScreen::apply() {
  AppState& game = parts_.game;
  clearKeyReleased(game);
  if (game.AppliedFullScreen != game.FullScreen) parts_.screen.ToggleFullScreen();
  game.SavedMusicOn = game.MusicOn;
  game.SavedSoundOn = game.SoundOn;
  parts_.sounds.playEffect("check");
  // The file takes the name the tear-down keeps.
  return {.leave = {ScreenState::Options},
          .then =
              [this] {
                parts_.game.AppliedFullScreen = parts_.game.FullScreen;
                parts_.saveConfig();
              },
          .enter = ScreenState::MainMenu};
}

Transition OptionsScreen::cancel() {
  // After the tear-down, which keeps the typed name, the old one comes back.
  return {.leave = {ScreenState::Options},
          .then =
              [this] {
                AppState& game = parts_.game;
                game.FullScreen = game.AppliedFullScreen;
                game.MusicOn = game.SavedMusicOn;
                game.SoundOn = game.SavedSoundOn;
                game.PlayerName = game.SavedPlayerName;
                // Music switched on here and then cancelled must fall silent again.
                if (game.MusicOn) {
                  parts_.sounds.startTune("menumusic");
                } else {
                  parts_.sounds.stopTune("menumusic");
                }
              },
          .enter = ScreenState::MainMenu};
}

void OptionsScreen::toggleEditing() {
  TNkEdit& edit = *parts_.menu.ActiveEdit;
  if (edit.Focused()) {
    edit.Unfocus();
  } else {
    edit.Focus();
    edit.CaretPos = edit.TextLength() + 1;
  }
  parts_.sounds.playEffect("check");
}

Transition OptionsScreen::tick() {
  AppState& game = parts_.game;
  MenuWidgets& menu = parts_.menu;
  TNkEdit& edit = *menu.ActiveEdit;
  // A Backspace let go while not editing is dropped, so that it cannot delete once editing starts.
  if (takeReleased(game, vk::Back) && edit.Focused() && !edit.Text.empty()) edit.Text.pop_back();
  const int32_t before = game.MenuIndex;
  menu.moveFocus(true);
  if (before == kNameEdit && game.MenuIndex != kNameEdit) edit.Unfocus();
  if (takeReleased(game, vk::Return)) {
    if (game.MenuIndex != kNameEdit) {
      if (Transition next = menu.activateFocused(); !next.empty()) return next;
    } else {
      toggleEditing();
    }
  }
  if (takeReleased(game, vk::Escape)) return cancel();
  menu.blinkCaret();
  // Typed characters are appended: the caret always stands one past the end.
  if (edit.Focused()) edit.CaretPos = edit.TextLength() + 1;
  menu.beginFrame();
  parts_.frame.end();
  return {};
}

TNkEdit* OptionsScreen::nameEdit() {
  TNkEdit* edit = parts_.menu.ActiveEdit;
  return edit != nullptr && edit->Focused() ? edit : nullptr;
}

std::optional<Transition> OptionsScreen::closeRequested() {
  Transition way = cancel();
  way.enter = ScreenState::ExitConfirm;
  return way;
}

}  // namespace nk
