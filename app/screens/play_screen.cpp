/*
 * Runs a level. enter reads the level file and builds the house, the burglar, the side panel and
 * the key icons. Each game frame, tick checks laser collisions and turns the frame's keys into one
 * command, and draw moves and paints the sprites. A command that starts an action marks it running
 * and hands frames to the action timer, where tickAction and drawAction run it until it goes back
 * to play or ends the level. secondPassed counts the level clock down, and describePlay writes the
 * level's state into a JSON snapshot.
 */
#include "app/screens/play_screen.h"

#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/menus/menu_text.h"
#include "app/screens/frame_painter.h"
#include "app/screens/side_panel.h"
#include "app/window/window_timer.h"
#include "audio/sound_board.h"
#include "codec/cp1251.h"
#include "engine/image_list_item.h"
#include "engine/nk_fader.h"
#include "engine/nk_sprite.h"
#include "game/actions.h"
#include "game/level_builder.h"
#include "game/level_file.h"
#include "game/play_commands.h"
#include "game/player.h"
#include "game/walking.h"
#include "game/world_objects.h"
#include "platform/files.h"
#include "platform/host.h"

namespace nk {

Transition PlayScreen::enter() {
  AppState& game = parts_.game;
  PlayState& play = parts_.play;
  const LevelConstants* constants = findLevelConstants(game.Level);
  // An unknown level gives an empty transition: the screen state is not changed and nothing is
  // built.
  if (constants == nullptr) return {};
  game.ScreenState = ScreenState::Play;
  play.timeMinutes = constants->timeMinutes;
  play.timeSeconds = constants->timeSeconds;
  LevelFile file;
  // Nothing of the house is built until the read has succeeded, so a throwing read leaves the
  // world untouched.
  try {
    file = readLevelFile(nativePath(constants->file));
  } catch (const std::exception& e) {
    // A damaged house is no place to play: say which file and go back to the menu.
    parts_.host.showMessage(e.what(), "Nokturo");
    return {.frames = FrameHandOver::GameToMenu, .enter = ScreenState::MainMenu};
  }
  parts_.world.level = game.Level;
  parts_.builder.Build(file, *constants);
  parts_.frame.begin();
  parts_.font.SetFont("DS Zombie Cyr", 26);
  parts_.font.SetColor(255, 255, 255);
  // Start and end colours are the same and the fader is stopped, so no fade covers the new house.
  parts_.fader.SetStartColor(0, 0, 0, 0);
  parts_.fader.SetEndColor(0, 0, 0, 0);
  parts_.fader.Stop();
  play.actions = {};
  play.SafeTaken = false;
  clearKeyReleased(game);
  play.player = new TPlayer(parts_.world, constants->startColumn, constants->startRow);
  // The callback only sets the flag; caughtByLaser reads it once the collision pass is over.
  play.player->OnCaughtByLaser = [this] { caught_ = true; };
  play.thinkShown = false;
  new TPanel(parts_.world, 650, 0);
  for (size_t kind = 0; kind < play.playerKeys.size(); ++kind) {
    play.playerKeys[kind] =
        new TPlayerKeys(parts_.world, 664 + 32 * static_cast<int>(kind), 390, static_cast<int>(kind));
  }
  parts_.frame.end();
  // The first house of a first game goes to the quick help with the clock still stopped; the help
  // starts it when its sheet is gone.
  if (game.Level == 1 && game.FirstGame) {
    game.FirstGame = false;
    return {.enter = ScreenState::QuickHelp};
  }
  parts_.clock.SetEnabled(true);
  return {};
}

void PlayScreen::leave() {
  clearKeyReleased(parts_.game);
  parts_.builder.tearDown();
}

bool PlayScreen::caughtByLaser() {
  parts_.play.player->AnimActive = false;
  // Cleared before the pass, so the result tells only of a laser hit in this frame's collisions.
  caught_ = false;
  parts_.world.sprites.Collision();
  return caught_;
}

Transition PlayScreen::obey() {
  AppState& game = parts_.game;
  PlayState& play = parts_.play;
  TPlayer& player = *play.player;
  parts_.frame.begin();
  // One command per frame, chosen from the released keys and the held directions.
  const PlayCommand command = takePlayCommand(game.KeyReleased, game.RightHeld, game.LeftHeld);
  // Whatever he is told to do next, the thought about the missing key goes.
  if (command != PlayCommand::None && command != PlayCommand::Stand)
    removeThinkBubble(play, parts_.world.sprites);
  std::optional<Action> action;
  switch (command) {
    case PlayCommand::None: break;
    // Quit and Pause stop the level clock first; the quit dialog's tear-down and the end of the
    // pause start it again.
    case PlayCommand::Quit: parts_.clock.SetEnabled(false); return {.enter = ScreenState::QuitDialog};
    case PlayCommand::Walk:
      walkStep(player, play.grid.cell(player.Column, player.Row), parts_.builder, game.RightHeld,
               game.LeftHeld);
      break;
    case PlayCommand::Stand: player.SetPatternIndex(0); break;
    case PlayCommand::Pause: parts_.clock.SetEnabled(false); return {.enter = ScreenState::Pause};
    case PlayCommand::Use: action = useAction(player, play.grid); break;
    case PlayCommand::Take: action = takeAction(player); break;
    case PlayCommand::ClimbDown: action = climbAction(player, play.grid, /*up=*/false); break;
    case PlayCommand::ClimbUp: action = climbAction(player, play.grid, /*up=*/true); break;
  }
  // Walking, standing, None and commands whose action function found nothing to do stay in the
  // game frame.
  if (!action) return {};
  // The action's ticks run under their own frame timer, from 0.
  play.stateCounter = 0;
  // A non-zero slot marks the action as running; describePlay lists such slots by name.
  play.action(*action) = 1;
  return {.frames = FrameHandOver::GameToAnim};
}

Transition PlayScreen::tick() {
  if (caughtByLaser()) return {.enter = ScreenState::Laser};
  return obey();
}

void PlayScreen::draw() {
  // In a frame where a laser caught him nothing is drawn, as tick has already asked for the Laser
  // screen.
  if (caught_) return;
  PlayState& play = parts_.play;
  TNkSprite& sprites = parts_.world.sprites;
  sprites.Dead();
  sprites.Move(1.0f);
  sprites.Draw();
  parts_.panel.drawNumbers(255);
  parts_.panel.drawTime();
  // An icon is shown once he carries a key of that kind; this loop never hides one.
  for (size_t kind = 0; kind < play.playerKeys.size(); ++kind) {
    if (play.player->CarriedKeys[kind] != 0 && play.playerKeys[kind] != nullptr) {
      play.playerKeys[kind]->Visible = true;
    }
  }
  parts_.frame.end();
  play.player->ClearTouching();
}

std::optional<Transition> PlayScreen::closeRequested() {
  parts_.clock.SetEnabled(false);
  return Transition{.enter = ScreenState::QuitDialog};
}

Transition PlayScreen::tickAction() {
  switch (runActionTick({parts_.play, parts_.builder, parts_.world, parts_.game, parts_.sounds})) {
    case ActionEnd::Running: return {};
    case ActionEnd::BackToPlay: return {.frames = FrameHandOver::AnimToGame};
    case ActionEnd::Shot:
      parts_.clock.SetEnabled(false);
      return {.frames = FrameHandOver::AnimToGame, .enter = ScreenState::Shot};
    // Being shot and cracking the safe both stop the level clock and hand the frames back to the
    // game timer as the next screen is entered.
    case ActionEnd::SafeCracked:
      parts_.clock.SetEnabled(false);
      return {.frames = FrameHandOver::AnimToGame, .enter = ScreenState::LevelComplete};
  }
  // Reached only for a value outside the four handled cases.
  return {};
}

void PlayScreen::drawAction() {
  // Counts the action's drawn frames from the 0 that obey set.
  ++parts_.play.stateCounter;
  TNkSprite& sprites = parts_.world.sprites;
  parts_.frame.begin();
  sprites.Move(1.0f);
  sprites.Draw();
  // Over the cracked safe's picture the panel shows no numbers.
  if (!parts_.play.SafeTaken) {
    parts_.panel.drawNumbers(255);
    parts_.panel.drawTime();
  }
  parts_.frame.end();
}

Transition PlayScreen::secondPassed() {
  PlayState& play = parts_.play;
  int32_t& minutes = play.timeMinutes;
  int32_t& seconds = play.timeSeconds;
  // At 0:00 the count is not lowered any further.
  if (minutes != 0 || seconds != 0) --seconds;
  // After the decrement, 0:10 through 0:01 each tick; 0:11 becoming 0:10 is the first.
  if (minutes == 0 && seconds >= 1 && seconds <= 10) parts_.sounds.playEffect("tic");
  // Borrowing a minute: 1:00 becomes 0:-1 and then 0:59.
  if (seconds == -1) {
    seconds = 59;
    --minutes;
  }
  // At 0:00 the clock waits while he is busy, and ends the level the first second he is free.
  if (seconds > 0 || minutes > 0 || play.busy()) return {};
  // The counter starts from 0 for the screen that follows.
  play.stateCounter = 0;
  return {.enter = ScreenState::TimeUp};
}

namespace {

nlohmann::json describePlayer(const TPlayer* player) {
  // Without a player the snapshot's "player" is null.
  if (player == nullptr) return nullptr;
  const auto& keys = player->CarriedKeys;
  return {{"column", player->Column},
          {"row", player->Row},
          {"roomPosition", player->RoomPosition},
          {"money", player->Money},
          {"keys", nlohmann::json::array({keys[0], keys[1], keys[2], keys[3]})},
          {"x", player->X},
          {"y", player->Y},
          {"image", player->Image != nullptr ? cp1251ToUtf8(player->Image->Name) : ""},
          {"frame", player->PatternIndex},
          {"alpha", player->Alpha},
          {"mirrored", player->FlipH}};
}

}  // namespace

void describePlay(const PlayState& play, nlohmann::json& out) {
  nlohmann::json actions = nlohmann::json::array();
  for (size_t action = 0; action < kActionCount; ++action) {
    // Only the running actions, those with a non-zero slot, are listed.
    if (play.actions[action] != 0) actions.push_back(kActionNames[action]);
  }
  // update merges these keys into out, replacing any of the same name and keeping the others.
  out.update({{"time", {{"minutes", play.timeMinutes}, {"seconds", play.timeSeconds}}},
              {"SafeTaken", play.SafeTaken},
              {"actions", actions},
              {"stateCounter", play.stateCounter},
              {"player", describePlayer(play.player)},
              {"origin", {{"x", play.grid.originX}, {"y", play.grid.originY}}}});
}

}  // namespace nk
