#pragma once
#include <array>
#include <cstdint>

#include "platform/key_map.h"
#include "platform/pad_controls.h"

namespace nk {

class WindowEvents;

// Mouse buttons as the window reports them.
enum class MouseButton { Left, Right, Middle };

// One piece of the window's input, as every host hands it to the game.
struct InputEvent {
  enum class Kind : uint8_t {
    KeyDown,      // code: the virtual key; place: where it is; alt: an Alt key is held
    KeyUp,        // code: the virtual key; place: where it is
    Character,    // code: the Windows-1251 character typed
    MouseMove,    // x, y in back-buffer pixels
    MouseDown,    // button at x, y
    MouseUp,      // button at x, y
    DoubleClick,  // the second press of a quick left double click, at x, y, in place of its MouseDown
    PadButton,    // pad code's button `button`, down or up
    PadAxis,      // pad code's axis `axis` at value x
    FocusLost,    // the window lost the keyboard, or was minimised
  };
  Kind kind = Kind::KeyDown;
  int code = 0;
  int place = 0;  // the key's place as a US layout codes it (virtualKeyOfPlace); 0: the same as code
  bool alt = false;
  int x = 0, y = 0;
  MouseButton mouse = MouseButton::Left;
  PadButton button = PadButton::A;
  PadAxis axis = PadAxis::LeftX;
  bool down = false;
};

// How every host hands input to the game, written once. Backspace and Enter also arrive as
// characters, as on Windows. Alt+Enter and F11 switch full screen and are no keys to the game.
// A key is what the player's key map gives its place, except while a name is typed, when every
// key is itself; it goes up as what it went down as.
class InputRules {
 public:
  void setKeyMap(const KeyMap& keys) { keys_ = keys; }
  void deliver(const InputEvent& event, WindowEvents& events);

 private:
  struct Held {
    bool down = false;
    bool switching = false;  // it switched full screen: none of its presses reach the game
    int as = 0;              // the key the game got when it went down
  };
  void keyDown(const InputEvent& event, WindowEvents& events);
  void keyUp(const InputEvent& event, WindowEvents& events);
  Held& held(int place) { return held_[static_cast<uint8_t>(place)]; }
  int gameKey(const InputEvent& event, WindowEvents& events) const;

  KeyMap keys_;
  std::array<Held, 256> held_{};
  bool altChord_ = false;  // Alt+Enter switched: the Alt let go after it was part of it
};

}  // namespace nk
