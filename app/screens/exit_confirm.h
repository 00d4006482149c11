#pragma once
#include "app/menus/menu_widgets.h"
#include "app/screens/screen.h"

namespace nk {

// "Exit the game?" from the main menu.
class ExitConfirmDialog final : public Screen {
 public:
  using Parts = MenuParts;
  explicit ExitConfirmDialog(Parts parts) : parts_(parts) {}

  Transition enter() override;
  void leave() override;
  Transition tick() override;
  // The close box again: Yes.
  std::optional<Transition> closeRequested() override {
    return Transition{.leave = {ScreenState::ExitConfirm}, .enter = ScreenState::ExitScreen};
  }

 private:
  Parts parts_;
};

}  // namespace nk
