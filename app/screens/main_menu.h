#pragma once
#include "app/menus/menu_widgets.h"
#include "app/screens/screen.h"

namespace nk {

class Host;
struct PlayState;

// The main menu, where every game starts.
class MainMenu final : public Screen {
 public:
  struct Parts : MenuParts {
    PlayState& play;  // a new game starts its counter afresh
    Host& host;       // opens the more-games link
  };
  explicit MainMenu(Parts parts) : parts_(parts) {}

  // Entering the main menu always prepares a new game.
  Transition enter() override;
  void leave() override;
  Transition tick() override;
  // The close box asks whether to leave the game.
  std::optional<Transition> closeRequested() override {
    return Transition{.leave = {ScreenState::MainMenu}, .enter = ScreenState::ExitConfirm};
  }
  // Start: the first house's intro, under the game's frame timer and tune.
  Transition startGame();

 private:
  void addButtons();
  // Options, the table or the help, from the main menu.
  Transition open(ScreenState next);

  Parts parts_;
};

}  // namespace nk
