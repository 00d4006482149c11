#include "platform/input_event.h"

#include <utility>

#include "platform/host.h"
#include "platform/keys.h"

namespace nk {
namespace {

int placeOf(const InputEvent& e) { return e.place != 0 ? e.place : e.code; }

}  // namespace

void InputRules::deliver(const InputEvent& e, WindowEvents& events) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::KeyDown: keyDown(e, events); break;
    case Kind::KeyUp: keyUp(e, events); break;
    case Kind::Character: events.character(static_cast<unsigned char>(e.code)); break;
    case Kind::MouseMove: events.mouseMove(e.x, e.y); break;
    case Kind::MouseDown: events.mouseDown(e.mouse, e.x, e.y); break;
    case Kind::MouseUp: events.mouseUp(e.mouse, e.x, e.y); break;
    case Kind::DoubleClick: events.mouseDoubleClick(e.x, e.y); break;
    case Kind::PadButton: events.padButton(e.code, e.button, e.down); break;
    case Kind::PadAxis: events.padAxis(e.code, e.axis, e.x); break;
    case Kind::FocusLost: events.deactivated(); break;
  }
}

// Letters typed into a name are letters, whatever the player gave their keys.
int InputRules::gameKey(const InputEvent& e, WindowEvents& events) const {
  return events.typing() ? e.code : keys_.gameKey(placeOf(e), e.code);
}

void InputRules::keyDown(const InputEvent& e, WindowEvents& events) {
  const int place = placeOf(e);
  Held& key = held(place);
  if (place == vk::F11 || (e.alt && place == vk::Return)) {
    // Held down, it repeats; it switches once.
    if (!key.switching) {
      key = {.down = true, .switching = true};
      if (place == vk::Return) altChord_ = true;
      events.switchFullScreen();
    }
    return;
  }
  if (key.switching) return;
  if (!key.down) key = {.down = true, .as = gameKey(e, events)};
  if (key.as == 0) return;
  events.keyDown(key.as);
  if (key.as == vk::Back || key.as == vk::Return) events.character(static_cast<unsigned char>(key.as));
}

void InputRules::keyUp(const InputEvent& e, WindowEvents& events) {
  const int place = placeOf(e);
  const Held key = std::exchange(held(place), Held{});
  if (place == vk::Menu && std::exchange(altChord_, false)) return;
  if (key.switching || place == vk::F11) return;
  const int code = key.down ? key.as : gameKey(e, events);
  if (code != 0) events.keyUp(code);
}

}  // namespace nk
