#pragma once
#include <cstdint>

#include "game/key_cursor.h"

namespace nk {

// The entry each arrow focuses from an entry; its own number where the arrow does nothing.
struct FocusArrows {
  int8_t up, down, left, right;
};

// One entry of a menu or dialog, declared once by its screen: the widget list, the focus moves
// and the selection cursor all read it.
struct MenuEntry {
  const char* picture;  // the button's picture; a switch or an edit chooses its own
  int x, y;             // where the widget stands
  CursorPlace cursor;
  FocusArrows arrows;
};

// Arrows for entries in a column (Up and Down) or a row (Left and Right) of `count`.
constexpr FocusArrows columnArrows(int8_t entry, int8_t count) {
  return {static_cast<int8_t>((entry + count - 1) % count), static_cast<int8_t>((entry + 1) % count), entry,
          entry};
}
constexpr FocusArrows rowArrows(int8_t entry, int8_t count) {
  return {entry, entry, static_cast<int8_t>((entry + count - 1) % count),
          static_cast<int8_t>((entry + 1) % count)};
}

}  // namespace nk
