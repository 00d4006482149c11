#pragma once
#include <functional>
#include <utility>

#include "app/menus/menu_widgets.h"
#include "app/screens/screen.h"
#include "codec/language.h"

namespace nk {

class TNkBitmapFont;
class TNkEdit;
class TNkScreen;

// The options: full screen, music and sound switches and the player's name, kept by Apply and
// thrown away by Cancel or Escape.
class OptionsScreen final : public Screen {
 public:
  struct Parts : MenuParts {
    TNkScreen& screen;                 // Apply switches its display mode
    TNkBitmapFont& font;               // the name edit's letters
    std::function<void()> saveConfig;  // Apply writes Config.cfg
    Language language;                 // the name edit's letters are the edition's
  };
  explicit OptionsScreen(Parts parts) : parts_(std::move(parts)) {}

  Transition enter() override;
  // Keeps the typed name in PlayerName.
  void leave() override;
  Transition tick() override;
  TNkEdit* nameEdit() override;
  // The full-screen switch shows the mode the window is in now.
  void fullScreenSwitched() override;
  // The close box throws the changes away, as Escape does, and asks whether to leave the game.
  std::optional<Transition> closeRequested() override;

 private:
  void addSwitch(int index, bool& setting);
  void toggleSwitch(int index, bool& setting);
  void showSwitch(int index, bool on);
  Transition apply();
  Transition cancel();
  // Enter on the name: editing starts or ends.
  void toggleEditing();

  Parts parts_;
};

}  // namespace nk
