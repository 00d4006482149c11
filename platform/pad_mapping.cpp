/*
 * Turns gamepad buttons and left-stick movement into presses and releases of the game's keys. Each
 * pad keeps a bitset of held controls: its buttons first, then the stick's four ways. set flips
 * one bit, looks up that control's key in kKeyOf and counts holders for each key, so change_ hears
 * only a key's first press and its last release, however many controls or pads share it.
 */
#include "platform/pad_mapping.h"

#include <algorithm>
#include <array>

#include "platform/keys.h"

namespace nk {
namespace {

// The stick's four ways, numbered after the buttons.
enum StickWay { kStickLeft = kPadButtons, kStickRight, kStickUp, kStickDown };

constexpr int button(PadButton b) { return static_cast<int>(b); }

struct Binding {
  int control;
  int key;
};

// The mapping. README's controls table lists the same.
constexpr Binding kMapping[] = {
    {button(PadButton::DpadLeft), vk::Left},   {kStickLeft, vk::Left},
    {button(PadButton::DpadRight), vk::Right}, {kStickRight, vk::Right},
    {button(PadButton::DpadUp), vk::Up},       {kStickUp, vk::Up},
    {button(PadButton::DpadDown), vk::Down},   {kStickDown, vk::Down},
    {button(PadButton::A), kPadConfirm},       {button(PadButton::X), vk::Control},
    {button(PadButton::B), vk::Escape},        {button(PadButton::Back), vk::Escape},
    {button(PadButton::Start), 'P'},           {button(PadButton::Y), 'P'},
};

// Built at compile time: every control starts at -1 and takes the key of its entry in kMapping, so
// an unmapped control would fail the assertion below.
constexpr std::array<int, kPadButtons + 4> keysOfControls() {
  std::array<int, kPadButtons + 4> keys{};
  keys.fill(-1);
  for (const Binding& b : kMapping) keys[static_cast<size_t>(b.control)] = b.key;
  return keys;
}
constexpr auto kKeyOf = keysOfControls();
static_assert(std::all_of(kKeyOf.begin(), kKeyOf.end(), [](int key) { return key >= 0; }),
              "every control of the pad has a key");

std::string controlName(int control) {
  switch (control) {
    case kStickLeft: return "leftx-";
    case kStickRight: return "leftx+";
    case kStickUp: return "lefty-";
    case kStickDown: return "lefty+";
    // Every value below kPadButtons is a button, named by padButtonName.
    default: return std::string(padButtonName(static_cast<PadButton>(control)));
  }
}

}  // namespace

void PadMapper::button(int pad, PadButton b, bool down) { set(pad, nk::button(b), down); }

void PadMapper::axis(int pad, PadAxis axis, int value) {
  // Only LeftX is read as across; any other axis drives up and down.
  const bool across = axis == PadAxis::LeftX;
  const int negative = across ? kStickLeft : kStickUp, positive = across ? kStickRight : kStickDown;
  const std::bitset<kControls>& held = pads_[pad];
  // A way already held stays held down to kStickRelease and must reach kStickPress to start, so a
  // stick resting near the threshold does not flicker.
  const bool wasNegative = held[static_cast<size_t>(negative)],
             wasPositive = held[static_cast<size_t>(positive)];
  set(pad, negative, value <= -(wasNegative ? kStickRelease : kStickPress));
  set(pad, positive, value >= (wasPositive ? kStickRelease : kStickPress));
}

void PadMapper::remove(int pad) {
  const auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  // Releasing every control first lets keys this pad alone held send their release before its bits
  // are dropped.
  for (int control = 0; control < kControls; ++control) set(pad, control, false);
  pads_.erase(pad);
}

std::vector<std::string> PadMapper::held(int pad) const {
  std::vector<std::string> names;
  const auto it = pads_.find(pad);
  if (it == pads_.end()) return names;
  for (int control = 0; control < kControls; ++control) {
    if (it->second[static_cast<size_t>(control)]) names.push_back(controlName(control));
  }
  return names;
}

void PadMapper::set(int pad, int control, bool on) {
  // operator[] creates a pad's entry on its first event.
  auto& held = pads_[pad];
  const auto bit = static_cast<size_t>(control);
  if (held[bit] == on) return;
  held[bit] = on;
  const int key = kKeyOf[bit];
  int& holders = holders_[key];
  holders += on ? 1 : -1;
  // Fires only when the count moves 0 to 1 or 1 to 0; for example, with D-pad left and the stick
  // both held, releasing one leaves Left down.
  if (holders == (on ? 1 : 0)) change_(key, on);
}

}  // namespace nk
