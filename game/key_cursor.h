#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/sprite.h"
#include "game/game_state.h"
#include "game/world.h"

namespace nk {

// Where the selection cursor stands beside a menu entry; mirror and scale only where it sets them.
struct CursorPlace {
  int x = 0, y = 0;
  std::optional<float> scale = {};
  std::optional<bool> mirrored = {};
};

// The places of the current menu's entries, in focus order, which every cursor of the menu reads.
struct CursorPlaces {
  std::vector<CursorPlace> entries;
  // The options screen sets scale 1 before it places the cursor, whichever entry has the focus.
  std::optional<float> scaleFirst = {};
  // The first two entries are a dialog's Yes and No: the one the cursor stands by is highlighted.
  bool yesNo = false;
};

// The menu selection cursor: every move step it places itself beside the focused entry of the
// current menu; an entry the menu does not have leaves it where it is.
class TKeyCurs : public TSprite {
 public:
  TKeyCurs(const World& world, const AppState& state, const CursorPlaces& menu);
  const char* ClassName() const override { return "TKeyCurs"; }
  void Move(float delta) override;

  // Highlights one of the two buttons of a yes/no dialog (0 or 1); the menus connect it.
  std::function<void(int selected)> OnHighlight;

 private:
  const AppState& state_;
  const CursorPlaces& menu_;
};

}  // namespace nk
