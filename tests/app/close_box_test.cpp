// The window's close box outside the exit screen: each screen takes the way out it offers, at its
// next frame, through the real game window on a virtual clock.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "play_game.h"

namespace nk {
namespace {

using test::Game;
using vk::Down, vk::Return, vk::Escape, vk::Space;

// Presses the close box and gives the game two passes: one that asks, one whose frame answers.
void pressCloseBox(Game& g) {
  g.host.closesWindow = true;
  g.host.requestClose();
  g.frames(2);
}

TEST(CloseBox, FromTheTitleAndTheMenusItAsksWhetherToLeaveTheGame) {
  const struct {
    const char* screen;
    std::initializer_list<int> path;
    ScreenState before;
  } cases[] = {
      {"title", {}, ScreenState::Title},
      {"main menu", {Space}, ScreenState::MainMenu},
      {"options", {Space, Down, Return}, ScreenState::Options},
      {"table", {Space, Down, Down, Return}, ScreenState::HiScores},
      {"clear table", {Space, Down, Down, Return, Return}, ScreenState::ClearTable},
      {"help", {Space, Down, Down, Down, Return}, ScreenState::Help},
  };
  for (const auto& c : cases) {
    Game g;
    g.keys(c.path);
    ASSERT_EQ(g.state(), c.before) << c.screen;
    pressCloseBox(g);
    EXPECT_EQ(g.state(), ScreenState::ExitConfirm) << c.screen;
    // Only the question's panel and cursor are left, and its two buttons.
    EXPECT_EQ(g.view().NkSprite1.Count(), 2) << c.screen;
    EXPECT_EQ(g.view().NkGUI1.Lists().size(), 1u) << c.screen;
    g.keys({Escape});  // No: back to the main menu, and the game goes on
    EXPECT_EQ(g.state(), ScreenState::MainMenu) << c.screen;
  }
}

TEST(CloseBox, InTheOptionsItThrowsTheChangesAwayAsEscapeDoes) {
  Game g;
  g.probe().GameState.PlayerName = "Old";
  g.keys({Space, Down, Return, Down, Return});  // the full-screen switch turned on
  ASSERT_TRUE(g.view().GameState.FullScreen);
  pressCloseBox(g);
  EXPECT_EQ(g.state(), ScreenState::ExitConfirm);
  EXPECT_FALSE(g.view().GameState.FullScreen);
  EXPECT_EQ(g.view().GameState.PlayerName, "Old");
}

TEST(CloseBox, OnTheExitQuestionItAnswersYes) {
  Game g;
  g.keys({Space, Escape});
  ASSERT_EQ(g.state(), ScreenState::ExitConfirm);
  pressCloseBox(g);
  EXPECT_EQ(g.state(), ScreenState::ExitScreen);
}

TEST(CloseBox, InPlayAndInThePauseItAsksWhetherToGiveTheGameUp) {
  for (const bool paused : {false, true}) {
    test::PlayGame g(1, {});
    if (paused) g.press('P');
    ASSERT_EQ(g.state(), paused ? ScreenState::Pause : ScreenState::Play);
    pressCloseBox(g);
    EXPECT_EQ(g.state(), ScreenState::QuitDialog) << paused;
    EXPECT_FALSE(g.view().Timer1.Enabled()) << paused;
    EXPECT_EQ(g.view().NkScreen1.Red(), 255) << "no longer dimmed";
    // The question stays up for the player's answer; asking again changes nothing.
    pressCloseBox(g);
    EXPECT_EQ(g.state(), ScreenState::QuitDialog) << paused;
    g.keys({Return});  // No
    g.frames(2);
    EXPECT_EQ(g.state(), ScreenState::Play) << "the request was answered once";
  }
}

TEST(CloseBox, ASequenceRunsItsCourseAndTheRequestWaitsForPlay) {
  test::LevelGame g(1);  // the first level's intro
  ASSERT_EQ(g.state(), ScreenState::LevelIntro);
  pressCloseBox(g);
  EXPECT_EQ(g.state(), ScreenState::LevelIntro);
  g.keys({Return});
  g.frames(1100);  // the intro ends; the quick help fades in and waits for a key
  ASSERT_EQ(g.state(), ScreenState::QuickHelp);
  g.keys({Space});
  g.frames(300);
  EXPECT_EQ(g.state(), ScreenState::QuitDialog);
}

}  // namespace
}  // namespace nk
