#pragma once
#include <string>

#include "app/menus/menu_widgets.h"
#include "app/screens/screen.h"
#include "codec/language.h"

namespace nk {

class Host;
class MenuTextFont;

// The high-score table: its ten rows, clearing it, the online table and the way back.
class HiScoresScreen final : public Screen {
 public:
  struct Parts : MenuParts {
    MenuTextFont& font;              // writes the ten rows
    Host& host;                      // opens the online table
    const std::string& scoreServer;  // where the online table is
    Language language;               // the online table's words are the edition's
  };
  explicit HiScoresScreen(Parts parts) : parts_(parts) {}

  Transition enter() override;
  void leave() override;
  Transition tick() override;
  // The close box asks whether to leave the game.
  std::optional<Transition> closeRequested() override {
    return Transition{.leave = {ScreenState::HiScores}, .enter = ScreenState::ExitConfirm};
  }

 private:
  Parts parts_;
};

}  // namespace nk
