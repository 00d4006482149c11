#pragma once
#include <optional>

#include "app/screens/transition.h"

namespace nk {

class TNkEdit;

// One state of the screen flow: what it builds when it is entered, a frame of it, and what it
// takes down again. The window keeps one screen for every state and runs the current one's frame
// on every tick of the frame timer that owns the state.
class Screen {
 public:
  virtual ~Screen() = default;

  // Builds what the state shows and sets ScreenState; what it returns follows at once (play
  // shows the quick help over the first house of a game).
  virtual Transition enter() = 0;
  // Takes it down again; the title, the laser's sequence and the promotion screen are never left.
  virtual void leave() {}
  // A frame: the state's rules and, for most screens, its picture.
  virtual Transition tick() = 0;
  // What is left of the frame once the window has carried out what tick asked for: play draws
  // its level behind the dialog it opened, the tally and the time-up picture over what follows.
  virtual void draw() {}

  // The name edit that takes typed letters now, if any.
  virtual TNkEdit* nameEdit() { return nullptr; }
  // A left click at back-buffer pixels.
  virtual void click(int /*x*/, int /*y*/) {}
  // Whether the window's close box may close the window now.
  virtual bool mayClose() { return false; }
  // Where a close request that may not close the window leads from here: the way out the screen
  // offers. Nothing while the screen runs its course; the request waits for the next screen.
  virtual std::optional<Transition> closeRequested() { return std::nullopt; }
};

}  // namespace nk
