/*
 * Plays the three ways a life is lost: shot by a guard, the time running out, and a laser. Each
 * enter sets the screen state. Each tick runs one frame and counts frames in play.stateCounter. At
 * the last frame, loseLife either replays the house or goes to the score dialog. The sprites a
 * sequence adds, the heart and the time-up menu, are removed by name from the world's sprites in
 * leave.
 */
#include "app/screens/caught_sequences.h"

#include <algorithm>

#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "app/screens/side_panel.h"
#include "app/window/window_timer.h"
#include "audio/sound_board.h"
#include "engine/nk_fader.h"
#include "game/game_state.h"
#include "game/play_state.h"
#include "game/player.h"
#include "game/world.h"
#include "game/world_objects.h"

namespace nk {

void CaughtSequence::drawFrame() {
  // The fader is drawn after the panel so that a fade to white covers it too. end closes the frame
  // each caller opened with frame.begin.
  parts_.panel.drawNumbers(255);
  parts_.fader.Draw();
  parts_.frame.end();
}

void CaughtSequence::fadeToWhite() { parts_.fader.FadeToColor(255, 255, 255, 1.0f); }

Transition ShotSequence::enter() {
  parts_.game.ScreenState = ScreenState::Shot;
  parts_.play.player->SetImage(parts_.world.image("vor_scare"));
  parts_.play.player->SetPatternIndex(0);
  parts_.sounds.playEffect("ahhh");
  return {};
}

void ShotSequence::leave() {
  killByName(parts_.world.sprites, "heart");
  // The pointer is cleared along with the sprite, so nothing reaches the heart after it is gone.
  parts_.play.heart = nullptr;
}

void ShotSequence::aim(int32_t tick) {
  if (tick == kArghTick) parts_.sounds.playEffect("argh");
  PlayState& play = parts_.play;
  TGuy* guard = play.grid.cell(play.player->Column, play.player->Row).guard;
  // The guard in the player's cell steps its aim every kShotAimEvery frames, and a step that
  // returns true is heard as a shot.
  if (tick % kShotAimEvery == 0 && guard != nullptr && guard->AimStep(play.guardFacesPlayer)) {
    parts_.sounds.playEffect("shot");
  }
}

Transition ShotSequence::tick() {
  int32_t& tick = parts_.play.stateCounter;
  if (tick < kShotEnd) {
    parts_.frame.begin();
    parts_.world.sprites.Move(0.0001f);
    parts_.world.sprites.Draw();
    drawFrame();
  }
  ++tick;
  // The counter grows before these checks, so each one sees the frame's number after the
  // increment. Aiming runs strictly between kShotAimFrom and kShotAimTo.
  if (tick > kShotAimFrom && tick < kShotAimTo) aim(tick);
  if (tick == kHeartTick) {
    parts_.play.player->SetImage(parts_.world.image("vor_lookup"));
    parts_.play.heart = new THeart(parts_.world, *parts_.play.player);
  }
  if (tick == kShotFadeTick) fadeToWhite();
  if (tick == kShotEnd) return loseLife(ScreenState::Shot);
  return {};
}

Transition TimeUpSequence::enter() {
  parts_.game.ScreenState = ScreenState::TimeUp;
  new TExitMenu(parts_.world, "timesup", "timesup", 3000, 230, 220);
  return {};
}

void TimeUpSequence::leave() { killByName(parts_.world.sprites, "timesup"); }

Transition TimeUpSequence::tick() {
  int32_t& tick = parts_.play.stateCounter;
  // Frame 0 sets the sequence up and moves the counter to 1. The key flag and the released keys
  // are cleared here, so a key released earlier in the play cannot end the screen.
  if (tick == 0) {
    parts_.clock.SetEnabled(false);
    parts_.sounds.playEffect("sirena");
    keyPressed_ = false;
    clearKeyReleased(parts_.game);
    tick = 1;
  }
  auto& keys = parts_.game.KeyReleased;
  if (!keyPressed_) {
    // Only the first released key is taken, and it is consumed so that nothing else reacts to it.
    if (const auto first = std::find(keys.begin(), keys.end(), true); first != keys.end()) {
      keyPressed_ = true;
      *first = false;
    }
  }
  // While no key has come and the counter is below kTimeUpFadeTick, nothing advances it. A key
  // jumps it to kTimeUpFadeTick and starts the fade; together with the increment below, this
  // leaves the counter two past that mark in the same frame.
  if (keyPressed_ && tick < kTimeUpFadeTick) {
    tick = kTimeUpFadeTick;
    fadeToWhite();
    ++tick;
  }
  if (tick >= kTimeUpFadeTick) ++tick;
  if (tick == kTimeUpEnd) return loseLife(ScreenState::TimeUp);
  return {};
}

void TimeUpSequence::draw() {
  if (parts_.play.stateCounter >= kTimeUpEnd) return;
  parts_.frame.begin();
  parts_.world.sprites.Draw();
  drawFrame();
}

Transition LaserSequence::enter() {
  parts_.game.ScreenState = ScreenState::Laser;
  parts_.clock.SetEnabled(false);
  parts_.play.stateCounter = 0;
  return {};
}

Transition LaserSequence::tick() {
  int32_t& tick = parts_.play.stateCounter;
  TPlayer& player = *parts_.play.player;
  if (tick == 0) {
    player.SetImage(parts_.world.image("vor_scare"));
    const TLevelCell& room = parts_.play.grid.cell(player.Column, player.Row);
    if (room.siren != nullptr) room.siren->AnimActive = true;
    if (room.laser != nullptr) room.laser->Moving = false;
    parts_.sounds.playEffect("sirena");
  }
  parts_.frame.begin();
  parts_.world.sprites.Draw();
  parts_.world.sprites.Move(1.0f);  // the siren flashes
  drawFrame();
  // The counter is compared before it grows, so the fade starts in the frame that began at
  // kLaserFadeTick.
  if (tick++ == kLaserFadeTick) fadeToWhite();
  if (tick != kLaserEnd) return {};
  parts_.sounds.stopEffect("sirena");
  return loseLife(ScreenState::Laser);
}

Transition CaughtSequence::loseLife(ScreenState caught) {
  AppState& game = parts_.game;
  --game.Lives;
  // The same house again, as it was at the start.
  if (game.Lives > 0) return {.leave = {caught, ScreenState::Play}, .enter = ScreenState::Play};
  // On the last life, Play is not left, and the then step marks the game as over and shows the
  // lose menu before the score dialog is entered.
  parts_.play.stateCounter = caught == ScreenState::TimeUp ? 0 : 1;
  // The game is lost, but what he carried still counts; the house stays under the picture.
  game.Score += parts_.play.player->Money;
  return {.leave = {caught},
          .then =
              [this] {
                parts_.play.gameOverShown = true;
                new TExitMenu(parts_.world, "lose", "lose", 900, 0, 0);
              },
          .enter = ScreenState::ScoreDialog};
}

}  // namespace nk
