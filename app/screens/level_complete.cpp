/*
 * Runs the level-complete screen. draw raises the play counter each frame and shows the score and
 * the time left after set ticks. tick counts the remaining time into the score while SafeTaken is
 * set. Once that flag is cleared, Enter moves to the next house, or after the last house to the
 * score dialog with the game-complete picture. leave removes the screen's sprites and resets the
 * flag, the released keys and the tick counter.
 */
#include "app/screens/level_complete.h"

#include <string>

#include "app/menus/menu_text.h"
#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "app/screens/side_panel.h"
#include "audio/sound_board.h"
#include "game/game_state.h"
#include "game/level_constants.h"
#include "game/play_state.h"
#include "game/score_values.h"
#include "game/world.h"
#include "game/world_objects.h"
#include "platform/keys.h"

namespace nk {

Transition LevelComplete::enter() {
  parts_.game.ScreenState = ScreenState::LevelComplete;
  new TExitMenu(parts_.world, "scr_levcompl", "menulevelcompl", 2500, 230, 40);
  return {};
}

void LevelComplete::leave() {
  killByName(parts_.world.sprites, "menulevelcompl");
  killByName(parts_.world.sprites, "seiftake");
  parts_.play.SafeTaken = false;
  clearKeyReleased(parts_.game);
  parts_.game.TickCounter = 1;
}

void LevelComplete::countSecond() {
  PlayState& play = parts_.play;
  // Acts only every kTallyEvery ticks and only while time is left. Each pass takes one second and
  // adds kTimeBonusPerSecond to the score; for example, 1:00 becomes 0:59.
  if (play.stateCounter % kTallyEvery != 0 || (play.timeMinutes <= 0 && play.timeSeconds <= 0)) return;
  if (play.timeSeconds == 0) {
    play.timeSeconds = 59;
    --play.timeMinutes;
  } else {
    --play.timeSeconds;
  }
  parts_.game.Score += kTimeBonusPerSecond;
}

Transition LevelComplete::tick() {
  PlayState& play = parts_.play;
  // SafeTaken stays set while the bonus is being counted.
  if (play.stateCounter > kTallyStart && play.SafeTaken) {
    countSecond();
    // At 0:00 the flag drops, and released keys are cleared so an Enter let go during the tally
    // does not move on at once.
    if (play.timeMinutes == 0 && play.timeSeconds == 0) {
      play.SafeTaken = false;
      clearKeyReleased(parts_.game);
    }
    return {};
  }
  if (!play.SafeTaken && takeReleased(parts_.game, vk::Return)) return nextHouse();
  return {};
}

Transition LevelComplete::nextHouse() {
  ++parts_.game.Level;
  // Levels count from 1, so the level after kLevelCount falls to the ending.
  if (parts_.game.Level <= kLevelCount) {
    return {.leave = {ScreenState::LevelComplete, ScreenState::Play}, .enter = ScreenState::LevelIntro};
  }
  // The last house is done: the picture goes up over the empty street.
  return {.leave = {ScreenState::LevelComplete, ScreenState::Play},
          .then =
              [this] {
                parts_.play.stateCounter = 0;
                parts_.play.gameOverShown = true;
                new TExitMenu(parts_.world, "gamecompl", "backcomplete", 900, 0, 0);
                parts_.sounds.playEffect("findseif");
              },
          .enter = ScreenState::ScoreDialog};
}

void LevelComplete::draw() {
  const int32_t tick = ++parts_.play.stateCounter;
  parts_.frame.begin();
  parts_.world.sprites.Draw();
  if (tick > kTallyScoreShown) {
    parts_.font.SetColor(255, 255, 255);
    parts_.font.TextOut(370, 360, std::to_string(parts_.game.Score));
  }
  if (tick > kTallyTimeShown) parts_.panel.drawTime(370, 457);
  parts_.frame.end();
}

}  // namespace nk
