/*
 * Tests the three ways a life is lost: shot by a guard, time running out and a laser. It also
 * covers the game ending on the last life. Each test builds level 1, optionally changed, drives
 * PlayGame frame by frame and checks the state, sprites, sounds, timer and counters at chosen
 * counts. The counts in the comments are stateCounter values, which start at 1 when the capture
 * begins and rise by one per frame.
 */
#include <gtest/gtest.h>

#include "play_game.h"

namespace nk {
namespace {

using test::PlayGame;

// Level 1 with an open door into a guard's room.
void guardNextDoor(LevelFile& f) {
  // The chained assignment sets both the door and its open flag to 1.
  f.cell(1, 2).hasDoor = f.cell(1, 2).doorOpen = 1;
  f.cell(2, 2).hasGuard = 1;
}

TEST(Caught, TheGuardShootsAndWithLivesLeftTheLevelStartsAgainWithoutItsMoney) {
  PlayGame g(1, guardNextDoor);
  g.walk(150);
  // Money is given here so the test can show the restarted level takes it away.
  g.player().Money = 100;
  g.press(vk::Control);
  g.finishAction();
  ASSERT_EQ(g.state(), ScreenState::Shot);
  EXPECT_FALSE(g.view().Timer1.Enabled());
  EXPECT_EQ(g.player().Image->Name, "vor_scare");
  EXPECT_EQ(g.sounds().back(), "ahhh");
  EXPECT_EQ(g.view().Play.stateCounter, 1);

  // 1 + 130 frames gives the count of 131.
  g.frames(130);  // counted to 131: "argh"
  EXPECT_EQ(g.sounds().back(), "argh");
  g.frames(50);  // 181: he fires, facing the burglar
  EXPECT_EQ(g.sounds().back(), "shot");
  EXPECT_EQ(g.view().Play.grid.cell(2, 2).guard->PatternIndex, 7);
  g.frames(71);  // 252: the soul rises
  EXPECT_EQ(g.player().Image->Name, "vor_lookup");
  EXPECT_EQ(g.spritesNamed("heart"), 1);
  // 252 + 241 = 493; eleven more frames reach 504, by which time the fade has gone to white.
  g.frames(241);  // 493: the screen starts to fade to white from the next frame
  EXPECT_EQ(g.view().NkFader1.CurrentColor().r, 0);
  g.frames(11);
  EXPECT_EQ(g.view().NkFader1.CurrentColor().r, 255);
  EXPECT_GT(g.view().NkFader1.CurrentColor().a, 0);
  EXPECT_EQ(g.state(), ScreenState::Shot);
  // 504 + 115 = 619, one short of the frame that returns to play.
  g.frames(115);  // 619
  EXPECT_EQ(g.state(), ScreenState::Shot);
  g.frames(1);  // 620
  EXPECT_EQ(g.state(), ScreenState::Play);
  EXPECT_EQ(g.view().GameState.Lives, 2);
  // Score stays 0 and money is reset, so the money from the lost attempt is not kept.
  EXPECT_EQ(g.view().GameState.Score, 0);
  EXPECT_EQ(g.player().Money, 0);
  EXPECT_EQ(g.player().Column, 1);
  EXPECT_EQ(g.spritesNamed("heart"), 0);
  EXPECT_TRUE(g.view().Timer1.Enabled());
  EXPECT_EQ(g.view().NkFader1.CurrentColor().a, 0);
}

TEST(Caught, TimeUpWaitsForAKeyThenCostsALifeAFewSecondsLater) {
  PlayGame g(1, {});
  g.probe().Play.timeMinutes = 0;
  g.probe().Play.timeSeconds = 1;
  // Fails the test unless TimeUp is reached within 130 frames.
  ASSERT_GE(g.until([&] { return g.state() == ScreenState::TimeUp; }, 130), 0);
  EXPECT_EQ(g.spritesNamed("timesup"), 1);
  // A thousand frames without a key change nothing: the screen waits.
  g.frames(1000);
  EXPECT_EQ(g.state(), ScreenState::TimeUp);
  EXPECT_FALSE(g.view().Timer1.Enabled());
  EXPECT_TRUE(g.played("sirena"));
  g.press('Q');  // the key is taken and the fade starts: 173 .. 175 in that tick
  EXPECT_EQ(g.view().Play.stateCounter, 175);
  // From 175, 124 frames give 299, still TimeUp; the next frame, 300, resumes play.
  g.frames(124);
  EXPECT_EQ(g.state(), ScreenState::TimeUp);
  g.frames(1);
  EXPECT_EQ(g.state(), ScreenState::Play);
  EXPECT_EQ(g.view().GameState.Lives, 2);
  EXPECT_EQ(g.spritesNamed("timesup"), 0);
  // The restarted level's clock is back to five minutes.
  EXPECT_EQ(g.view().Play.timeMinutes, 5);
  EXPECT_TRUE(g.view().Timer1.Enabled());
}

TEST(Caught, TheLaserWithTheLastLifeLosesTheGameAndTheMoneyStillCounts) {
  PlayGame g(1, [](LevelFile& f) { f.cell(1, 2).hasLaser = 1; });
  g.probe().GameState.Lives = 1;
  g.probe().GameState.Score = 500;
  g.player().Money = 70;
  // The key is held down until the burglar walks into the laser room, then released.
  g.form->keyDown(vk::Right);
  ASSERT_GE(g.until([&] { return g.state() == ScreenState::Laser; }, 400), 0);
  g.form->keyUp(vk::Right);
  EXPECT_FALSE(g.view().Timer1.Enabled());
  g.frames(1);  // tick 0
  EXPECT_EQ(g.player().Image->Name, "vor_scare");
  const TLevelCell& room = g.view().Play.grid.cell(1, 2);
  EXPECT_TRUE(room.siren->AnimActive);
  EXPECT_FALSE(room.laser->Moving);
  EXPECT_EQ(g.sounds().back(), "sirena");
  // Ticks 1 to 398; frame 399 brings the counter to 400, which ends the life.
  g.frames(398);  // ticks 1 .. 398
  EXPECT_EQ(g.state(), ScreenState::Laser);
  g.frames(1);  // counted to 400
  EXPECT_EQ(g.view().GameState.Lives, 0);
  // 500 + 70 = 570: on game over the money carried is added to the score, unlike the restart in
  // the first test.
  EXPECT_EQ(g.view().GameState.Score, 570);
  EXPECT_TRUE(g.view().Play.gameOverShown);
  EXPECT_EQ(g.spritesNamed("lose"), 1);
  EXPECT_NE(g.view().Play.player, nullptr);  // the house stays under the picture
  // The counter starts again at 1 for the game-over picture.
  EXPECT_EQ(g.view().Play.stateCounter, 1);
}

}  // namespace
}  // namespace nk
