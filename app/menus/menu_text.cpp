/*
 * Writes text centred on x, and draws entries 1 to 10 of the high-score table as centred name and
 * score columns.
 */
#include "app/menus/menu_text.h"

namespace nk {

void textOutCentred(MenuTextFont& font, int x, int y, const std::string& text) {
  font.TextOut(x - font.TextWidth(text) / 2, y, text);
}

void DrawHiScores(MenuTextFont& font, const HiScoreTable& table) {
  for (size_t i = 1; i <= 10; ++i) {
    const int y = 135 + 34 * static_cast<int>(i - 1);
    textOutCentred(font, 360, y, table[i].Name);
    textOutCentred(font, 625, y, table[i].Score);
  }
}

}  // namespace nk
