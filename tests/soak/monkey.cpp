/*
 * Gives a game window random input for a soak, one call per frame. act() first lets go of every
 * held key or pad button whose time has come, then acts on only one frame in six. On that frame it
 * draws a weighted choice from kChoices and runs the matching helper. Keys and pad buttons go into
 * held_ with the frame on which they are let go. The pad is plugged in when a pad move needs one;
 * unplugging it drops its held buttons. Whether a level is patient is drawn anew each time
 * LevelIntro is entered, so Escape and the pad's escape buttons are held back in Play for that
 * level only.
 */
#include "soak/monkey.h"

#include <algorithm>
#include <array>

#include "platform/keys.h"
#include "platform/pad_controls.h"

namespace nk::test {
namespace {

enum class Move { Key, Letter, PointerMove, Click, PadButton, PadStick, PadPlug };

struct Choice {
  Move move;
  int key;
  int weight;
};

// Most frames pass without input: menus and sequences get time to react and animate.
constexpr int kActOneFrameIn = 6;
// One level in this many is played without Escape.
constexpr int kPatientOneLevelIn = 4;

constexpr std::array kChoices{
    Choice{Move::Key, vk::Return, 7}, Choice{Move::Key, vk::Escape, 6},  Choice{Move::Key, vk::Left, 8},
    Choice{Move::Key, vk::Right, 8},  Choice{Move::Key, vk::Up, 8},      Choice{Move::Key, vk::Down, 8},
    Choice{Move::Key, vk::Space, 6},  Choice{Move::Key, vk::Control, 6}, Choice{Move::Key, vk::F1, 2},
    Choice{Move::Key, 'P', 2},        Choice{Move::Key, vk::Back, 2},    Choice{Move::Letter, 0, 4},
    Choice{Move::PointerMove, 0, 3},  Choice{Move::Click, 0, 4},         Choice{Move::PadButton, 0, 10},
    Choice{Move::PadStick, 0, 3},     Choice{Move::PadPlug, 0, 1},
};

constexpr int totalWeight() {
  int sum = 0;
  for (const Choice& c : kChoices) sum += c.weight;
  return sum;
}

}  // namespace

void Monkey::act(WindowEvents& window, int64_t frame, ScreenState screen) {
  // Drawn once when the screen changes to LevelIntro, one time in four.
  if (screen != screen_ && screen == ScreenState::LevelIntro) patient_ = below(kPatientOneLevelIn) == 0;
  screen_ = screen;
  for (auto it = held_.begin(); it != held_.end();) {
    // A hold ends on the first frame at or after its until.
    if (it->until > frame) {
      ++it;
      continue;
    }
    if (it->pad) {
      window.padButton(pad_, static_cast<PadButton>(it->key), false);
    } else {
      deliverInput({.kind = InputEvent::Kind::KeyUp, .code = it->key}, window);
    }
    it = held_.erase(it);
  }
  if (below(kActOneFrameIn) != 0) return;
  // The weights add up to 88, and below() takes the random number modulo n.
  int pick = below(totalWeight());
  const Choice* choice = kChoices.data();
  while (pick >= choice->weight) pick -= (choice++)->weight;
  switch (choice->move) {
    case Move::Key:
      if (choice->key != vk::Escape || !patient_ || screen != ScreenState::Play)
        press(window, choice->key, frame);
      break;
    case Move::Letter: type(window); break;
    case Move::PointerMove: point(window, false); break;
    case Move::Click: point(window, true); break;
    case Move::PadButton: padButton(window, frame); break;
    case Move::PadStick: padStick(window); break;
    // Toggles the pad: plugs in a new one when none is in, and pulls out the current one
    // otherwise.
    case Move::PadPlug: pad_ < 0 ? plugPad(window) : unplugPad(window); break;
  }
}

void Monkey::releaseAll(WindowEvents& window) {
  for (const Held& h : held_) {
    // Pad buttons are not released one by one; unplugPad below drops them with the pad.
    if (!h.pad) window.keyUp(h.key);
  }
  held_.clear();
  if (pad_ >= 0) unplugPad(window);
}

// A key goes down and stays down for a moment; arrows often much longer, to walk somewhere.
void Monkey::press(WindowEvents& window, int key, int64_t frame) {
  // A key that is already held gets no second key-down.
  if (std::any_of(held_.begin(), held_.end(), [key](const Held& h) { return !h.pad && h.key == key; }))
    return;
  deliverInput({.kind = InputEvent::Kind::KeyDown, .code = key}, window);
  const bool arrow = key >= vk::Left && key <= vk::Down;
  // Half of the arrow presses last 1 to 240 frames; all other presses last 1 to 4.
  held_.push_back({key, frame + 1 + (arrow && below(2) == 0 ? below(240) : below(4))});
}

// A pad button, held as the keys are; the Escape buttons spare a patient level too.
void Monkey::padButton(WindowEvents& window, int64_t frame) {
  if (pad_ < 0) plugPad(window);
  const int button = below(kPadButtons);
  const bool escape = button == static_cast<int>(PadButton::B) || button == static_cast<int>(PadButton::Back);
  if ((escape && patient_ && screen_ == ScreenState::Play) ||
      std::any_of(held_.begin(), held_.end(), [button](const Held& h) { return h.pad && h.key == button; })) {
    return;
  }
  window.padButton(pad_, static_cast<PadButton>(button), true);
  // Buttons numbered from DpadUp on count as the d-pad and get the long holds that the arrows get.
  const bool dpad = button >= static_cast<int>(PadButton::DpadUp);
  held_.push_back({button, frame + 1 + (dpad && below(2) == 0 ? below(240) : below(4)), true});
}

// Anywhere on either axis, the dead zone and its edges included.
void Monkey::padStick(WindowEvents& window) {
  if (pad_ < 0) plugPad(window);
  // The value covers 65536 steps starting at kPadAxisMin.
  window.padAxis(pad_, below(2) == 0 ? PadAxis::LeftX : PadAxis::LeftY, kPadAxisMin + below(65536));
}

void Monkey::plugPad(WindowEvents& window) {
  // Each plug gets a new number, so a pad number is never used twice.
  pad_ = nextPad_++;
  window.padAdded(pad_, "Monkey pad");
}

// Pulled out with whatever it holds: the game lets go of it.
void Monkey::unplugPad(WindowEvents& window) {
  window.padRemoved(pad_);
  held_.erase(std::remove_if(held_.begin(), held_.end(), [](const Held& h) { return h.pad; }), held_.end());
  pad_ = -1;
}

void Monkey::type(WindowEvents& window) {
  const int letter = 'A' + below(26);
  window.keyDown(letter);
  // Half the time the character is the lower-case letter while the key stays the upper-case code.
  window.character(static_cast<unsigned char>(below(2) == 0 ? letter : letter + ('a' - 'A')));
  window.keyUp(letter);
}

void Monkey::point(WindowEvents& window, bool click) {
  // The pointer lands within 800 by 600, and a click goes down and up at the same spot.
  const int x = below(800), y = below(600);
  window.mouseMove(x, y);
  if (!click) return;
  window.mouseDown(MouseButton::Left, x, y);
  window.mouseUp(MouseButton::Left, x, y);
}

}  // namespace nk::test
