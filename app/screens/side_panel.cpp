/*
 * Writes the side panel's lives, money and level numbers, and the coloured time, with one shared
 * font.
 */
#include "app/screens/side_panel.h"

#include <string>
#include <utility>

#include "app/menus/menu_text.h"
#include "game/game_state.h"
#include "game/play_state.h"
#include "game/player.h"

namespace nk {

void SidePanel::drawNumbers(uint8_t grey) {
  font_.SetColor(grey, grey, grey);
  // Before a player exists, the money row shows 0.
  const int32_t money = play_.player != nullptr ? play_.player->Money : 0;
  const std::pair<int32_t, int> rows[] = {{game_.Lives, kLivesY}, {money, kMoneyY}, {game_.Level, kLevelY}};
  for (const auto& [value, y] : rows) {
    const std::string text = std::to_string(value);
    font_.TextOut(sideNumberX(font_.TextWidth(text)), y, text);
  }
}

void SidePanel::drawTime(int x, int y) {
  const uint32_t color = timeColor(play_.timeMinutes, play_.timeSeconds);
  // timeColor packs the colour as 0xRRGGBB; each shift and uint8_t cast keeps one byte, so
  // 0x123456 gives 0x12, 0x34 and 0x56.
  font_.SetColor(static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8),
                 static_cast<uint8_t>(color));
  font_.TextOut(x, y, formatTime(play_.timeMinutes, play_.timeSeconds));
}

}  // namespace nk
