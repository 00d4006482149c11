/*
 * Classifies and converts single 8-bit character codes for edit boxes. A letter is a Latin letter
 * or one of four extra codes per case, each lower-case code 32 above its upper-case one, so the
 * case changes add or subtract 32. filterCharacter applies an edit's filter number with these
 * helpers.
 */
#include "ui/char_filter.h"

#include <algorithm>
#include <array>

namespace nk {
namespace {

// Each of these is exactly 32 below its partner in kLowerExtras, which the ±32 conversions rely
// on.
constexpr std::array<unsigned char, 4> kUpperExtras = {196, 209, 214, 220};
constexpr std::array<unsigned char, 4> kLowerExtras = {228, 241, 246, 252};

bool isUpper(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ||
         std::find(kUpperExtras.begin(), kUpperExtras.end(), c) != kUpperExtras.end();
}
bool isLower(unsigned char c) {
  return (c >= 'a' && c <= 'z') ||
         std::find(kLowerExtras.begin(), kLowerExtras.end(), c) != kLowerExtras.end();
}

}  // namespace

unsigned char upperCase(unsigned char c) { return isLower(c) ? static_cast<unsigned char>(c - 32) : c; }
unsigned char lowerCase(unsigned char c) { return isUpper(c) ? static_cast<unsigned char>(c + 32) : c; }

std::optional<unsigned char> filterCharacter(uint8_t filter, unsigned char c) {
  switch (filter) {
    case 1: return isUpper(c) ? std::optional(c) : std::nullopt;
    case 2: return isLower(c) ? std::optional(c) : std::nullopt;
    case 3: return c >= '0' && c <= '9' ? std::optional(c) : std::nullopt;
    case 4: return upperCase(c);
    case 5: return lowerCase(c);
    // Filter 0, and any number above 5, lets every character through unchanged.
    default: return c;
  }
}

}  // namespace nk
