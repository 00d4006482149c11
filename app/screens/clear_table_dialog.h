#pragma once
#include "app/menus/menu_widgets.h"
#include "app/screens/screen.h"

namespace nk {

// The question whether to clear the table, which comes up over it.
class ClearTableDialog final : public Screen {
 public:
  using Parts = MenuParts;
  explicit ClearTableDialog(Parts parts) : parts_(parts) {}

  // The table's panel and cursor stay underneath; only its buttons go.
  Transition enter() override;
  // The dialog's panel and cursor and the table's.
  void leave() override;
  Transition tick() override;
  // The close box asks whether to leave the game.
  std::optional<Transition> closeRequested() override {
    return Transition{.leave = {ScreenState::ClearTable}, .enter = ScreenState::ExitConfirm};
  }

 private:
  Parts parts_;
};

}  // namespace nk
