/*
 * Runs the main menu. enter builds a column of buttons with a key cursor and resets the game to
 * level 1, a score of 0 and three lives. Each tick first lets the menu handle keys and returns any
 * change they give. Otherwise it steps the sprites and draws the background, logo, buttons and
 * cursor. Buttons open a sub-screen through open, start the game with its tune and frame
 * hand-over, or stay here.
 */
#include "app/screens/main_menu.h"

#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "audio/sound_board.h"
#include "game/game_state.h"
#include "game/play_state.h"
#include "game/world.h"
#include "platform/files.h"
#include "platform/host.h"

namespace nk {

namespace {

enum Entry : int8_t { kStart, kOptions, kTable, kHelp, kMoreGames, kExit, kEntries };
// A column of buttons; the cursor stands to their left, mirrored and scaled as it was.
constexpr CursorPlace cursorBeside(Entry entry) { return {60, 80 + 70 * entry}; }
constexpr MenuEntry kMenu[kEntries] = {
    {"b_stgame", 300, 100, cursorBeside(kStart), columnArrows(kStart, kEntries)},
    {"b_opt", 370, 170, cursorBeside(kOptions), columnArrows(kOptions, kEntries)},
    {"b_hiscr", 353, 240, cursorBeside(kTable), columnArrows(kTable, kEntries)},
    {"b_help", 354, 310, cursorBeside(kHelp), columnArrows(kHelp, kEntries)},
    {"b_visit", 270, 380, cursorBeside(kMoreGames), columnArrows(kMoreGames, kEntries)},
    {"b_exit", 380, 450, cursorBeside(kExit), columnArrows(kExit, kEntries)},
};

}  // namespace

Transition MainMenu::enter() {
  AppState& game = parts_.game;
  game.FirstGame = true;
  game.ScreenState = ScreenState::MainMenu;
  // The cursor's first step already finds the menu's places.
  addButtons();
  parts_.menu.newKeyCursor();
  menuStep(parts_.world.sprites);
  clearKeyReleased(game);
  // Any return to this menu restarts the game state: level 1, the play counter at 0, a score of 0
  // and three lives.
  game.Level = 1;
  parts_.play.stateCounter = 0;
  game.Score = 0;
  game.Lives = 3;
  return {};
}

void MainMenu::addButtons() {
  MenuWidgets& menu = parts_.menu;
  menu.newList(kMenu);
  menu.addButton(kStart, [this] { return startGame(); });
  menu.addButton(kOptions, [this] {
    parts_.game.SavedMusicOn = parts_.game.MusicOn;
    parts_.game.SavedSoundOn = parts_.game.SoundOn;
    return open(ScreenState::Options);
  });
  menu.addButton(kTable, [this] { return open(ScreenState::HiScores); });
  menu.addButton(kHelp, [this] { return open(ScreenState::Help); });
  menu.addButton(kMoreGames, [this] {
    parts_.sounds.playEffect("check");
    // The link file is checked again on each click, and nothing opens once it is gone.
    if (fileExists("moregames.url")) parts_.host.shellOpen("moregames.url", "");
    return Transition{};
  });
  menu.addButton(kExit, [this] {
    parts_.sounds.playEffect("check");
    return Transition{.leave = {ScreenState::MainMenu}, .enter = ScreenState::ExitConfirm};
  });
  // Without a link to other games there is nothing to offer.
  if (!fileExists("moregames.url")) menu.withhold(kMoreGames);
}

// The menu's panel is its cursor alone.
void MainMenu::leave() {
  parts_.menu.freeList();
  parts_.menu.freeFirstSprite(1);
}

Transition MainMenu::open(ScreenState next) {
  clearKeyReleased(parts_.game);
  parts_.sounds.playEffect("check");
  return {.leave = {ScreenState::MainMenu}, .enter = next};
}

Transition MainMenu::startGame() {
  parts_.sounds.playEffect("check");
  // The tunes change only with music on; otherwise neither tune is started or stopped.
  if (parts_.game.MusicOn) {
    parts_.sounds.stopTune("menumusic");
    parts_.sounds.startTune("gamemusic");
  }
  return {.frames = FrameHandOver::MenuToGame,
          .leave = {ScreenState::MainMenu},
          .enter = ScreenState::LevelIntro};
}

Transition MainMenu::tick() {
  MenuWidgets& menu = parts_.menu;
  Transition next = menu.keys(
      [] { return Transition{.leave = {ScreenState::MainMenu}, .enter = ScreenState::ExitConfirm}; });
  // A non-empty transition means a key chose another screen, so this tick steps and draws nothing.
  if (!next.empty()) return next;
  // The buttons lie on the sprites, the cursor over everything.
  TNkSprite& sprites = parts_.world.sprites;
  menuStep(sprites);
  parts_.frame.begin();
  sprites.Draw();
  // mainback and the logo are drawn after the sprites, so they land over them.
  parts_.frame.picture("mainback", 0);
  parts_.frame.picture("b_logo", 0, 0, 520);
  menu.drawWidgets();
  menu.drawCursor();
  parts_.frame.end();
  return {};
}

}  // namespace nk
