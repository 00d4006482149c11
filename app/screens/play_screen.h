#pragma once
#include <nlohmann/json_fwd.hpp>

#include "app/screens/screen.h"

namespace nk {

class FramePainter;
class Host;
class LevelBuilder;
class MenuTextFont;
class SidePanel;
class SoundBoard;
class TNkFader;
class WindowTimer;
struct AppState;
struct PlayState;
struct World;

// Play: the house built from its level file, the rules of every game frame, the frames of the
// burglar's actions and the level clock.
class PlayScreen final : public Screen {
 public:
  struct Parts {
    AppState& game;
    PlayState& play;
    LevelBuilder& builder;
    World& world;  // the level's pictures
    FramePainter& frame;
    SidePanel& panel;
    MenuTextFont& font;
    TNkFader& fader;
    WindowTimer& clock;  // Timer1, the level clock
    SoundBoard& sounds;
    Host& host;  // says which level file is damaged
  };
  explicit PlayScreen(Parts parts) : parts_(parts) {}

  // Builds the house; the first house of a game shows the quick help first.
  Transition enter() override;
  // Takes the whole house down.
  void leave() override;
  // A play frame: the burglar's collisions (a laser that caught him ends the frame), then the
  // one command of the frame's keys. The window carries out the change it asks for, so that a
  // dialog comes up inside the frame, and draw() draws the frame to its end.
  Transition tick() override;
  void draw() override;
  // The close box asks whether to give the game up, as Escape does.
  std::optional<Transition> closeRequested() override;

  // A frame of the burglar's running action, under its own frame timer: its tick, then, once the
  // window has carried out its change, its picture.
  Transition tickAction();
  void drawAction();

  // Timer1: a second of the level's time.
  Transition secondPassed();

 private:
  Parts parts_;
  bool caughtByLaser();
  Transition obey();

  bool caught_ = false;  // by a laser, during this frame's collisions
};

// The level as the snapshot shows it: the time, the running action, the burglar, the house's place.
void describePlay(const PlayState& play, nlohmann::json& out);

}  // namespace nk
