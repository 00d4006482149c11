#pragma once

#include "codec/language.h"

namespace nk {

class TNkBitmapFont;

// "DS Zombie Cyr" at that size with the characters of the edition, in white.
void buildGameFont(TNkBitmapFont& font, int pointSize, Language language);

}  // namespace nk
