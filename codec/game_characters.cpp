/*
 * Builds each edition's character set once into a static string. The Russian set is ASCII ranges
 * with Cyrillic letters where A-Z and a-z would be; the English set copies it and appends the
 * Latin letters.
 */
#include "codec/game_characters.h"

#include "codec/cp1251.h"

namespace nk {

const std::string& gameCharacters(Language language) {
  static const std::string russian = [] {
    std::string s;
    // 33 + 33 + 6 + 33 + 4 = 109 characters: space to '@', the upper letters, 91..96, the lower
    // letters, 123..126.
    for (int c = 32; c <= 64; ++c) s += static_cast<char>(c);
    s += utf8ToCp1251("ЯФЙЦЫЧСВУКАМИПЕНРТЬОГШЛБЮДЩЗЖЁЪХЭ");
    for (int c = 91; c <= 96; ++c) s += static_cast<char>(c);
    s += utf8ToCp1251("йфячыцувсмакепитрнгоьблшщдюжзёъхэ");
    for (int c = 123; c <= 126; ++c) s += static_cast<char>(c);
    return s;
  }();
  static const std::string english = [] {
    std::string s = russian;
    for (char c = 'A'; c <= 'Z'; ++c) s += c;
    for (char c = 'a'; c <= 'z'; ++c) s += c;
    return s;
  }();
  return language == Language::Russian ? russian : english;
}

}  // namespace nk
