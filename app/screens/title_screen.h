#pragma once
#include "app/screens/screen.h"

namespace nk {

class FramePainter;
struct AppState;
struct World;

// The first picture, shown once at start-up; any key let go opens the main menu, the mouse does not.
class TitleScreen final : public Screen {
 public:
  struct Parts {
    AppState& game;
    FramePainter& frame;
    const World& world;
  };
  explicit TitleScreen(Parts parts) : parts_(parts) {}

  // The game starts here; it is never entered again.
  Transition enter() override { return {}; }
  Transition tick() override;
  // The close box asks whether to leave the game.
  std::optional<Transition> closeRequested() override {
    return Transition{.enter = ScreenState::ExitConfirm};
  }

 private:
  Parts parts_;
};

}  // namespace nk
