/*
 * Turns one InputEvent into the matching WindowEvents call for its kind, reading only the fields
 * that kind uses. Pad events carry the pad number in code, and an axis event carries its value in
 * x.
 */
#include "platform/input_event.h"

#include "platform/host.h"
#include "platform/keys.h"

namespace nk {

void deliverInput(const InputEvent& e, WindowEvents& events) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::KeyDown:
      events.keyDown(e.code);
      // The key code itself is also sent as the character for these two keys.
      if (e.code == vk::Back || e.code == vk::Return) events.character(static_cast<unsigned char>(e.code));
      break;
    case Kind::KeyUp: events.keyUp(e.code); break;
    case Kind::Character: events.character(static_cast<unsigned char>(e.code)); break;
    case Kind::MouseMove: events.mouseMove(e.x, e.y); break;
    case Kind::MouseDown: events.mouseDown(e.mouse, e.x, e.y); break;
    case Kind::MouseUp: events.mouseUp(e.mouse, e.x, e.y); break;
    case Kind::DoubleClick: events.mouseDoubleClick(e.x, e.y); break;
    case Kind::PadButton: events.padButton(e.code, e.button, e.down); break;
    case Kind::PadAxis: events.padAxis(e.code, e.axis, e.x); break;
  }
}

}  // namespace nk
