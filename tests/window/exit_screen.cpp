/*
 * Writes an exit screen into a test folder and drives a running game onto it by key presses. It
 * waits for states 2 (title), 3 (menu), 9 (the exit question) and 20 (the exit screen), and picks
 * Yes when the menu index reports 0.
 */
#include "exit_screen.h"

#include <gtest/gtest.h>

#include "support/bmp_file.h"

namespace nk::window {

void writeExitScreen(const TestFolder& folder) {
  const auto picture = [](int w, int h, uint32_t argb) {
    return test::makeBmp(w, h, 24, std::vector<uint32_t>(size_t(w) * size_t(h), argb));
  };
  folder.write("wdata/back.bmp", picture(800, 600, 0xFF203040u));
  for (const char* name : {"exit", "exit_lit", "wait"}) {
    folder.write(std::string("wdata/") + name + ".bmp", picture(120, 50, 0xFFE04040u));
  }
  // The countdown line is "1", which gives a countdown of 0, so answerYes can expect the screen to
  // be ready to close at once.
  folder.write("wdata/config.ini",
               "1\r\nwdata\\back.bmp\r\n500 410 0 0\r\n510 420 120 50\r\n510 420 0 0\r\n"
               "wdata\\exit.bmp\r\nwdata\\exit_lit.bmp\r\nwdata\\wait.bmp\r\n400 100\r\n1\r\n255 255 0\r\n"
               "TRUE\r\n40\r\n");
}

void answerYes(WindowGame& game) {
  game.waitForState(9);
  game.input().keys({"Up"});
  game.waitFor([](const Snapshot& s) { return s["MenuIndex"] == 0; }, "Yes chosen");
  game.input().keys({"Return"});
  const Snapshot s = game.waitForState(20);
  ASSERT_EQ(s["share"]["valid"], true) << s["share"]["problem"];
  EXPECT_EQ(s["share"]["countdown"], 0);
}

void goToTheExitScreen(WindowGame& game) {
  game.input().keys({"Escape"});
  answerYes(game);
}

void goFromTheTitleToTheExitScreen(WindowGame& game) {
  game.waitForState(2);
  game.input().keys({"space"});
  game.waitForState(3);
  goToTheExitScreen(game);
}

}  // namespace nk::window
