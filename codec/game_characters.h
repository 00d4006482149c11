#pragma once
#include <string>

#include "codec/language.h"

namespace nk {

// The characters the game's fonts carry, in Windows-1251 and in the fonts' order. The Russian
// edition's 109: printable ASCII with the Latin letters replaced by Cyrillic ones. The English
// edition's add the Latin letters after them, so names typed in either edition still show. A name
// edit takes no other character, so a player's name is made of these alone.
const std::string& gameCharacters(Language language = Language::Russian);

}  // namespace nk
