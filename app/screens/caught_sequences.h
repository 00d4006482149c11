#pragma once
#include <cstdint>

#include "app/screens/screen.h"

namespace nk {

// The ticks of the three ways the burglar is caught.
// Shot by the guard: the guard aims and fires, a heart rises, the screen fades to white.
inline constexpr int32_t kShotAimFrom = 130;  // the guard moves on ticks 131 .. 230
inline constexpr int32_t kShotAimTo = 231;
inline constexpr int32_t kShotAimEvery = 10;
inline constexpr int32_t kArghTick = 131;
inline constexpr int32_t kHeartTick = 252;
inline constexpr int32_t kShotFadeTick = 493;
inline constexpr int32_t kShotEnd = 620;
// Time is up: the picture waits at tick 1 for any key, then the screen fades to white.
inline constexpr int32_t kTimeUpFadeTick = 173;
inline constexpr int32_t kTimeUpEnd = 300;
// Caught by the laser: the siren flashes, then the screen fades to white.
inline constexpr int32_t kLaserFadeTick = 272;
inline constexpr int32_t kLaserEnd = 400;

class FramePainter;
class SidePanel;
class SoundBoard;
class TNkFader;
class WindowTimer;
struct AppState;
struct PlayState;
struct World;

// Shot by the guard, time up and caught by the laser: each costs a life and either builds the
// house again or ends the game with the lose picture.
class CaughtSequence : public Screen {
 public:
  struct Parts {
    AppState& game;
    PlayState& play;  // its counter counts the sequence's ticks
    FramePainter& frame;
    const World& world;
    SidePanel& panel;
    TNkFader& fader;  // the fade to white
    WindowTimer& clock;
    SoundBoard& sounds;
  };
  explicit CaughtSequence(Parts parts) : parts_(parts) {}

 protected:
  // The side numbers and the fader over the frame, which this presents.
  void drawFrame();
  void fadeToWhite();
  Transition loseLife(ScreenState caught);

  Parts parts_;
};

// The burglar walked through a door into the guard's room.
class ShotSequence final : public CaughtSequence {
 public:
  using CaughtSequence::CaughtSequence;
  Transition enter() override;
  void leave() override;
  Transition tick() override;

 private:
  void aim(int32_t tick);
};

// The level clock ran out: the picture waits for any key.
class TimeUpSequence final : public CaughtSequence {
 public:
  using CaughtSequence::CaughtSequence;
  Transition enter() override;
  void leave() override;
  // The count; the window then carries out the change, and draw() draws the frame while the
  // count is short of its end (again when a lost game sets it back).
  Transition tick() override;
  void draw() override;

 private:
  bool keyPressed_ = false;  // a key was let go
};

// Caught in a laser beam: the siren.
class LaserSequence final : public CaughtSequence {
 public:
  using CaughtSequence::CaughtSequence;
  Transition enter() override;
  Transition tick() override;
};

}  // namespace nk
