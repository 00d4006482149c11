// The side panel's numbers on the screens that freeze play.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "play_game.h"

namespace nk {
namespace {

using test::PlayGame;

// Remembers every text written and the colour it was written in.
struct RecordingFont final : MenuTextFont {
  struct Written {
    int x, y;
    std::string text;
    uint8_t grey;
  };
  void SetFont(const std::string&, int) override {}
  // Only the red component is kept, as grey, and each later TextOut records it, so a text's grey
  // is whatever SetColor last set before it was drawn.
  void SetColor(uint8_t r, uint8_t, uint8_t) override { grey = r; }
  // A fixed 10 pixels per character makes each one-character number 10 wide, so the expected x of
  // 720 - 5 below is half that width left of 720.
  int TextWidth(const std::string& text) override { return 10 * static_cast<int>(text.size()); }
  void TextOut(int x, int y, const std::string& text) override { written.push_back({x, y, text, grey}); }
  uint8_t grey = 0;
  std::vector<Written> written;
};

TEST(SideNumbers, TheFreezeScreensShowLivesMoneyAndLevel) {
  const struct {
    const char* screen;
    int key;  // what brings it up from play, or 0 for the quick help of a first game
    ScreenState state;
    uint8_t grey;
  } cases[] = {
      {"quick help", 0, ScreenState::QuickHelp, 255},
      {"quit dialog", vk::Escape, ScreenState::QuitDialog, 255},
      {"pause", 'P', ScreenState::Pause, 160},
  };
  for (const auto& c : cases) {
    PlayGame g(1, {});
    // The quick help has no key; leaving play, marking the game as a first game and entering play
    // again must land on it, as the assertion after checks.
    if (c.key == 0) {
      g.form->LeaveState(ScreenState::Play);
      g.probe().GameState.FirstGame = true;
      g.form->EnterState(ScreenState::Play);
    } else {
      g.press(c.key);
    }
    ASSERT_EQ(g.state(), c.state) << c.screen;
    RecordingFont font;
    // plug returns the font it replaces, so it can be put back after the one frame that draws into
    // the recorder.
    MenuTextFont& gameFont = g.probe().menuFont.plug(font);
    g.frames(1);
    g.probe().menuFont.plug(gameFont);
    const struct {
      const char* text;
      int y;
    } rows[] = {{"3", 180}, {"0", 264}, {"1", 350}};
    for (const auto& row : rows) {
      // find_if takes the first text written at that y, so another text drawn earlier at the same
      // height would be the one checked.
      const auto it = std::find_if(font.written.begin(), font.written.end(),
                                   [&](const RecordingFont::Written& w) { return w.y == row.y; });
      ASSERT_NE(it, font.written.end()) << c.screen << ": nothing at y " << row.y;
      EXPECT_EQ(it->text, row.text) << c.screen;
      EXPECT_EQ(it->x, 720 - 5) << c.screen;
      EXPECT_EQ(it->grey, c.grey) << c.screen;
    }
  }
}

}  // namespace
}  // namespace nk
