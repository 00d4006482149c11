/*
 * Builds the high-score table screen with three buttons in a row. Clear opens the clear-table
 * dialog over it, Online opens the score page through the host, and Back returns to the main menu.
 * tick runs the menu frame and writes the table's rows with the font set in enter.
 */
#include "app/screens/hi_scores_screen.h"

#include "app/menus/menu_text.h"
#include "app/online/score_report.h"
#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "audio/sound_board.h"
#include "game/game_state.h"
#include "game/world.h"
#include "game/world_objects.h"
#include "ui/nk_button.h"

namespace nk {

namespace {

Transition tableToMainMenu() { return {.leave = {ScreenState::HiScores}, .enter = ScreenState::MainMenu}; }

// Three buttons in a row under the table; the cursor keeps its mirror.
enum Entry : int8_t { kClear, kOnline, kBack, kEntries };
constexpr MenuEntry kMenu[kEntries] = {
    {"b_clrhiscr", 80, 495, {17, 530, 0.4f}, rowArrows(kClear, kEntries)},
    {"b_viewwhiscr", 305, 495, {275, 530, 0.4f}, rowArrows(kOnline, kEntries)},
    {"b_back", 610, 520, {538, 530, 0.4f}, rowArrows(kBack, kEntries)},
};

}  // namespace

Transition HiScoresScreen::enter() {
  AppState& game = parts_.game;
  MenuWidgets& menu = parts_.menu;
  game.ScreenState = ScreenState::HiScores;
  menu.newList(kMenu);
  menu.addButton(kClear, [this] {
    clearKeyReleased(parts_.game);
    parts_.sounds.playEffect("check");
    // HiScores is not left here: the dialog comes up over the table, and the dialog's own leave
    // frees the table's panel and cursor.
    return Transition{.enter = ScreenState::ClearTable};
  });
  menu.addButton(kOnline, [this] {
    OpenScorePage(parts_.host, parts_.scoreServer, parts_.language);
    return Transition{};
  });
  TNkButton& back = menu.addButton(kBack, [this] {
    parts_.sounds.playEffect("check");
    clearKeyReleased(parts_.game);
    return tableToMainMenu();
  });
  // Back's hover state takes the image of its first state.
  back.SetStateImage(TNkGUIComponent::stHover, back.States[0].Image);
  // Without a score server there is no online table to show.
  if (parts_.scoreServer.empty()) menu.withhold(kOnline);
  new THiscoreMenu(parts_.world, "scr_hiscr", "scrHiscr", 0, 53, 0);
  menu.newKeyCursor();
  game.MenuIndex = 0;
  menuStep(parts_.world.sprites);
  // The font is set on each entry because other screens change it; the level intro, for one, sets
  // its own size and colour.
  parts_.font.SetFont("DS Zombie Cyr", 26);
  parts_.font.SetColor(255, 255, 255);
  return {};
}

void HiScoresScreen::leave() {
  parts_.menu.freeList();
  parts_.menu.freeFirstSprite(2);
}

Transition HiScoresScreen::tick() {
  return parts_.menu.screenFrame(tableToMainMenu,
                                 [this] { DrawHiScores(parts_.font, parts_.game.HiScores); });
}

}  // namespace nk
