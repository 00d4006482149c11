#pragma once
#include "app/menus/menu_widgets.h"
#include "app/screens/screen.h"

namespace nk {

class SidePanel;
class WindowTimer;

// "Exit the game?" over the level: Yes gives the game up, No goes back to it.
class QuitDialog final : public Screen {
 public:
  struct Parts : MenuParts {
    SidePanel& panel;
    WindowTimer& clock;  // stands still while the dialog is up
  };
  explicit QuitDialog(Parts parts) : parts_(parts) {}

  Transition enter() override;
  // Starts the level clock again.
  void leave() override;
  Transition tick() override;
  // The close box asked what this dialog asks already.
  std::optional<Transition> closeRequested() override { return Transition{}; }

 private:
  Parts parts_;
};

}  // namespace nk
