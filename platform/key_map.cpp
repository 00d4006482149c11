/*
 * Keeps each place's game key in a 256-entry table, where 0 means none was given.
 */
#include "platform/key_map.h"

namespace nk {
namespace {

bool isKey(int code) { return code > 0 && code < 256; }

}  // namespace

bool KeyMap::give(int place, int gameKey) {
  // Codes outside 1..255 are refused, and so is a second gift to the same place.
  if (!isKey(place) || !isKey(gameKey) || given(place) != 0) return false;
  given_[static_cast<size_t>(place)] = static_cast<uint8_t>(gameKey);
  return true;
}

int KeyMap::given(int place) const { return isKey(place) ? given_[static_cast<size_t>(place)] : 0; }

}  // namespace nk
