/*
 * Play rules checked through test::PlayGame, which builds a level with one cell changed by a
 * lambda, walks the burglar to a room position and then drives keys frame by frame. The checks
 * follow the hand-over between GameTimer, which runs walking, and AnimTimer, which takes over
 * while an action lasts, and they watch Timer1, which the command keys and a cracked safe switch
 * off. Key releases are read through GameState.KeyReleased, so the tests show which releases
 * survive an action or a tick.
 */
#include <gtest/gtest.h>

#include "play_game.h"

namespace nk {
namespace {

using test::PlayGame;

TEST(PlayRules, AnActionTakesTheFramesFromTheGameTimerAndGivesThemBackForgettingKeys) {
  PlayGame g(1, [](LevelFile& f) { f.cell(1, 2).hasKey[1] = 1; });
  g.walk(30);
  g.press(vk::Space);
  EXPECT_FALSE(g.view().GameTimer.Enabled());
  EXPECT_TRUE(g.view().AnimTimer.Enabled());
  EXPECT_EQ(g.view().Play.action(Action::TakeKey), 1);
  g.tap(vk::Control);  // let go during the action: forgotten
  g.frames(333);       // ticks 0 .. 332
  EXPECT_TRUE(g.view().AnimTimer.Enabled());
  // Taking the key runs 334 ticks: after frames(333) has covered ticks 0 to 332 the action is
  // still on, and tick 333 ends it and hands control back to GameTimer.
  g.frames(1);  // tick 333
  EXPECT_TRUE(g.view().GameTimer.Enabled());
  EXPECT_FALSE(g.view().AnimTimer.Enabled());
  // Control was tapped while AnimTimer ran, so its release flag is clear once play resumes and no
  // release is left for GameTimer to act on.
  EXPECT_FALSE(g.view().GameState.KeyReleased[vk::Control]);
  EXPECT_EQ(g.player().CarriedKeys[1], 1);
  EXPECT_TRUE(g.played("takekey"));
  // The carried-key icons follow one frame later: slot 1 shows the key taken, slot 0 stays hidden.
  g.frames(1);
  EXPECT_TRUE(g.view().Play.playerKeys[1]->Visible);
  EXPECT_FALSE(g.view().Play.playerKeys[0]->Visible);
}

TEST(PlayRules, HeldArrowsWinOverReleasesAndOnlyOneReleaseActsATick) {
  PlayGame g(1, [](LevelFile& f) { f.cell(1, 2).hasSafe = f.cell(1, 2).hasStairsUp = 1; });
  g.walk(90);  // at the safe and at the stairs
  // Right stays held while Space and Up are pressed and released before the tick, so on that tick
  // the walk wins: position 90 becomes 91 and no action starts.
  g.form->keyDown(vk::Right);
  g.tap(vk::Space);
  g.tap(vk::Up);
  g.frames(1);
  EXPECT_EQ(g.player().RoomPosition, 91);
  EXPECT_TRUE(g.view().GameTimer.Enabled());
  g.form->keyUp(vk::Right);
  g.frames(1);  // stands
  g.frames(1);  // Space before Up
  // With Right up, one tick passes standing; the next takes Space's release and starts cracking
  // the safe, while Up's release stays flagged for a later tick.
  EXPECT_EQ(g.view().Play.action(Action::CrackSafe), 1);
  EXPECT_TRUE(g.view().GameState.KeyReleased[vk::Up]);
}

TEST(PlayRules, CommandsTakeTheThoughtAwayAndEscapeAndPauseStopTheClock) {
  // 'P' is cast so that all three entries are int and the braced list deduces one element type.
  for (const int key : {vk::Escape, static_cast<int>('P'), vk::F1}) {
    // The door wants key 2, which the burglar does not carry, so using it only brings up a
    // thought.
    PlayGame g(1, [](LevelFile& f) { f.cell(1, 2).hasDoor = 1, f.cell(1, 2).doorKey = 2; });
    g.walk(150);
    g.press(vk::Control);
    g.finishAction();
    EXPECT_TRUE(g.view().Play.thinkShown);
    EXPECT_EQ(g.view().Play.action(Action::MissingKey), 0);
    g.press(vk::Right);  // standing still keeps the thought
    EXPECT_TRUE(g.view().Play.thinkShown);
    EXPECT_TRUE(g.view().Timer1.Enabled());
    // Each command key clears and deletes the thought, stops Timer1 and consumes its own release.
    g.press(key);
    EXPECT_FALSE(g.view().Play.thinkShown);
    EXPECT_EQ(g.view().Play.think, nullptr);
    EXPECT_FALSE(g.view().Timer1.Enabled());
    EXPECT_FALSE(g.view().GameState.KeyReleased[static_cast<size_t>(key)]);
  }
}

TEST(PlayRules, TheClockWaitsForABusyBurglarAndEndsTheLevelOnTheFirstSecondAfter) {
  PlayGame g(1, [](LevelFile& f) { f.cell(1, 2).hasDoor = 1; });
  g.walk(150);
  g.press(vk::Control);  // opening the door: 233 ticks, about two seconds
  // The clock is set to one second left while the door action runs.
  g.probe().Play.timeMinutes = 0;
  g.probe().Play.timeSeconds = 1;
  g.frames(233);
  // After 233 ticks the clock has reached zero, but the level stays in Play because AnimTimer is
  // still busy.
  EXPECT_EQ(g.state(), ScreenState::Play);
  EXPECT_EQ(g.view().Play.timeSeconds, 0);
  EXPECT_TRUE(g.view().AnimTimer.Enabled());
  g.frames(1);
  EXPECT_FALSE(g.view().AnimTimer.Enabled());
  // Once the action ends, time-up comes on the next whole second: at 120 ticks a second that is
  // between 1 and 120 ticks.
  const int wait = g.until([&] { return g.state() == ScreenState::TimeUp; }, 200);
  EXPECT_GE(wait, 1);
  EXPECT_LE(wait, 120);
}

TEST(PlayRules, AfterTheSafeIsCrackedTheTimeCannotRunOut) {
  PlayGame g(1, [](LevelFile& f) { f.cell(1, 2).hasSafe = 1; });
  g.walk(50);
  g.press(vk::Space);
  // The clock is cut to one second while the safe is being cracked.
  g.probe().Play.timeMinutes = 0;
  g.probe().Play.timeSeconds = 1;
  g.finishAction();
  EXPECT_EQ(g.state(), ScreenState::LevelComplete);
  EXPECT_FALSE(g.view().Timer1.Enabled());
  // 600 ticks are five seconds at 120 a second, well past the last one, and the level stays
  // complete.
  g.frames(600);
  EXPECT_EQ(g.state(), ScreenState::LevelComplete);
}

}  // namespace
}  // namespace nk
