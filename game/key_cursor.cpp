/*
 * Keeps the menu cursor beside the focused entry. Every move step it reads AppState::MenuIndex and
 * the menu's CursorPlaces, so menus need only change MenuIndex.
 */
#include "game/key_cursor.h"

#include "game/world_objects.h"

namespace nk {

TKeyCurs::TKeyCurs(const World& w, const AppState& state, const CursorPlaces& menu)
    : TSprite(w.sprites), state_(state), menu_(menu) {
  placeSprite(*this, w.image("cursor"), "keycurs", 2300, 0, 0, 0, Hit::Precise);
}

void TKeyCurs::Move(float) {
  // Applied before the range check, so it holds even for an index with no entry; the entry's own
  // scale then overrides it.
  if (menu_.scaleFirst) ScaleX = ScaleY = *menu_.scaleFirst;
  const int entry = state_.MenuIndex;
  if (entry < 0 || static_cast<size_t>(entry) >= menu_.entries.size()) return;
  const CursorPlace& place = menu_.entries[static_cast<size_t>(entry)];
  if (place.mirrored) FlipH = *place.mirrored;
  if (place.scale) ScaleX = ScaleY = *place.scale;
  SetX(static_cast<float>(place.x));
  SetY(static_cast<float>(place.y));
  // Fires on every move step the cursor is placed, not only when the focus changes.
  if (menu_.yesNo && OnHighlight) OnHighlight(entry);
}

}  // namespace nk
