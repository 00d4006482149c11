#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nk {

// The player's keys: a key, by its place, may be given one of the game's keys, and is that key to
// the game from then on. A key given nothing is itself, so the game's own keys keep working unless
// they are given to something else. Places and keys are virtual-key codes 1..255.
class KeyMap {
 public:
  // Gives the key at place the game's key; false, and nothing changes, when the place has one.
  bool give(int place, int gameKey);
  // The game's key given to the key at place; 0 when it was given none.
  int given(int place) const;
  // What the key at place, whose own code is code, is to the game.
  int gameKey(int place, int code) const {
    const int to = given(place);
    return to != 0 ? to : code;
  }

 private:
  std::array<uint8_t, 256> given_{};
};

}  // namespace nk
