#pragma once
#include <cstdint>

#include "platform/pad_controls.h"

namespace nk {

class WindowEvents;

// Mouse buttons as the window reports them.
enum class MouseButton { Left, Right, Middle };

// One piece of the window's input, as every host hands it to the game.
struct InputEvent {
  enum class Kind : uint8_t {
    KeyDown,      // code: the virtual key
    KeyUp,        // code: the virtual key
    Character,    // code: the Windows-1251 character typed
    MouseMove,    // x, y in back-buffer pixels
    MouseDown,    // button at x, y
    MouseUp,      // button at x, y
    DoubleClick,  // the second press of a quick left double click, at x, y, in place of its MouseDown
    PadButton,    // pad code's button `button`, down or up
    PadAxis,      // pad code's axis `axis` at value x
  };
  Kind kind = Kind::KeyDown;
  int code = 0;
  int x = 0, y = 0;
  MouseButton mouse = MouseButton::Left;
  PadButton button = PadButton::A;
  PadAxis axis = PadAxis::LeftX;
  bool down = false;
};

// Hands the event to the game with the rules every host keeps: Backspace and Enter also arrive
// as characters, as on Windows.
void deliverInput(const InputEvent& event, WindowEvents& events);

}  // namespace nk
