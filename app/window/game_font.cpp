/*
 * Builds the game's bitmap font from the system face with the edition's characters, then sets its
 * red, green and blue to 255.
 */
#include "app/window/game_font.h"

#include "codec/game_characters.h"
#include "engine/nk_bitmap_font.h"

namespace nk {

void buildGameFont(TNkBitmapFont& font, int pointSize, Language language) {
  font.BuildFromSystemFont("DS Zombie Cyr", gameCharacters(language), 0, pointSize);
  font.SetRed(255);
  font.SetGreen(255);
  font.SetBlue(255);
}

}  // namespace nk
