#pragma once
#include <cstdint>

#include "app/screens/screen.h"

namespace nk {

class FramePainter;
class MenuTextFont;
class SidePanel;
class TNkScreen;
class WindowTimer;
struct AppState;
struct World;

// The level dimmed under "pause", until P, F1 or Escape.
class PauseScreen final : public Screen {
 public:
  struct Parts {
    AppState& game;
    FramePainter& frame;
    const World& world;
    SidePanel& panel;
    WindowTimer& clock;  // starts again with the game
    TNkScreen& screen;   // the pause dims it
    MenuTextFont& font;  // and the side numbers with it
  };
  explicit PauseScreen(Parts parts) : parts_(parts) {}

  Transition enter() override;
  void leave() override;
  Transition tick() override;
  // The close box ends the pause and asks whether to give the game up.
  std::optional<Transition> closeRequested() override;

 private:
  void setScreenGrey(uint8_t grey);

  Parts parts_;
};

}  // namespace nk
