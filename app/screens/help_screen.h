#pragma once
#include <cstdint>

#include "app/menus/menu_widgets.h"
#include "app/screens/screen.h"

namespace nk {

// The help: three pages turned with Next and Prev, and Back to the main menu.
class HelpScreen final : public Screen {
 public:
  using Parts = MenuParts;
  explicit HelpScreen(Parts parts) : parts_(parts) {}

  Transition enter() override;
  void leave() override;
  Transition tick() override;
  // The close box asks whether to leave the game.
  std::optional<Transition> closeRequested() override {
    return Transition{.leave = {ScreenState::Help}, .enter = ScreenState::ExitConfirm};
  }
  // The page shown, 1 to 3.
  int32_t page() const { return HelpPage; }

 private:
  void showPage(const char* image);
  void next();
  void previous();

  Parts parts_;
  int32_t HelpPage = 1;
};

}  // namespace nk
