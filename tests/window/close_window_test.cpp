// The window's close box and the way out: the game closes only from its exit screen; elsewhere the
// close box asks the way the menus do.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "exit_screen.h"
#include "window_test.h"

namespace nk::window {
namespace {

class ClosingTheWindow : public WindowTest {
 protected:
  // The input the game recorded; a close box it was asked shows as a "close" line.
  std::string recorded() const {
    std::ifstream in(folder().path() / "input.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(ClosingTheWindow, TheCloseBoxAsksInTheMainMenuAndClosesOnTheExitScreen) {
  writeExitScreen(folder());
  WindowGame& game = start({"--record", (folder().path() / "input.txt").string()});
  game.waitForState(2);
  game.input().keys({"space"});
  game.waitForState(3);
  game.input().clickCloseBox();
  game.waitFor([&](const Snapshot&) { return recorded().find(" close\n") != std::string::npos; },
               "the close box asked");
  EXPECT_EQ(game.waitForState(9)["ScreenState"], 9) << "the question whether to exit";
  EXPECT_FALSE(std::filesystem::exists(folder().path() / "Config.cfg"));

  answerYes(game);
  game.input().clickCloseBox();
  ASSERT_EQ(game.waitForExit(), 0) << game.log();
  EXPECT_EQ(game.finalSnapshot()["ScreenState"], 20);
  EXPECT_TRUE(std::filesystem::exists(folder().path() / "Config.cfg"));
}

TEST_F(ClosingTheWindow, AClickOnTheExitButtonClosesTheGame) {
  writeExitScreen(folder());
  WindowGame& game = start();
  goFromTheTitleToTheExitScreen(game);
  game.input().click(570, 445);
  ASSERT_EQ(game.waitForExit(), 0) << game.log();
  EXPECT_TRUE(std::filesystem::exists(folder().path() / "Config.cfg"));
}

}  // namespace
}  // namespace nk::window
