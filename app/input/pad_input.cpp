/*
 * Turns pad controls, through the mapper, into key changes for the game. The confirm key passes
 * through ConfirmButton, so its release reaches only the screen it went down on. Arrows pressed
 * while a name edit takes letters write that name instead, and their releases are kept from the
 * game too. frame must run after each game frame to keep the confirm screen current and to repeat
 * a held Up or Down.
 */
#include "app/input/pad_input.h"

#include <nlohmann/json.hpp>

#include "app/input/pad_name_edit.h"
#include "codec/cp1251.h"
#include "platform/keys.h"

namespace nk {
namespace {

bool isArrow(int key) { return key >= vk::Left && key <= vk::Down; }

}  // namespace

PadInput::PadInput(Target target)
    : target_(std::move(target)), mapper_([this](int key, bool down) { keyChange(key, down); }) {}

void PadInput::added(int pad, const std::string& name) { names_[pad] = name; }

void PadInput::removed(int pad) {
  mapper_.remove(pad);
  names_.erase(pad);
}

void PadInput::button(int pad, PadButton button, bool down) { mapper_.button(pad, button, down); }

void PadInput::axis(int pad, PadAxis axis, int value) { mapper_.axis(pad, axis, value); }

void PadInput::keyChange(int key, bool down) {
  if (key == kPadConfirm) {
    if (down) {
      target_.key(confirm_.press(target_.screen()), true);
    } else if (const auto released = confirm_.release(target_.screen())) {
      target_.key(*released, false);
    }
    return;
  }
  if (!down) {
    // An arrow that went into the name is released there as well, so the game never sees an up
    // without its down.
    if (writingKeys_.erase(key) != 0) {
      if (turning_ == key) turning_ = 0;
      return;
    }
    target_.key(key, false);
    return;
  }
  if (TNkEdit* edit = isArrow(key) ? target_.nameBeingEdited() : nullptr) {
    writingKeys_.insert(key);
    writeName(key, *edit);
    return;
  }
  target_.key(key, true);
}

void PadInput::writeName(int key, TNkEdit& edit) {
  switch (key) {
    case vk::Up:
    case vk::Down:
      pad_name::turnLastLetter(edit, key == vk::Up ? 1 : -1);
      turning_ = key;
      turnFrames_ = 0;
      break;
    case vk::Right: pad_name::addLetter(edit); break;
    case vk::Left: pad_name::removeLastLetter(edit); break;
    default: break;
  }
}

void PadInput::frame() {
  confirm_.screenIs(target_.screen());
  if (turning_ == 0) return;
  TNkEdit* edit = target_.nameBeingEdited();
  if (edit == nullptr) {
    turning_ = 0;
    return;
  }
  ++turnFrames_;
  // The press turned the letter once, with turnFrames_ at 0. With 36 and 6 it turns again at
  // frames 36, 42, 48 and so on while the arrow is held.
  if (turnFrames_ >= kTurnAfter && (turnFrames_ - kTurnAfter) % kTurnEvery == 0)
    pad_name::turnLastLetter(*edit, turning_ == vk::Up ? 1 : -1);
}

std::vector<PadInput::Pad> PadInput::pads() const {
  std::vector<Pad> out;
  for (const auto& [id, name] : names_) out.push_back({id, name, mapper_.held(id)});
  return out;
}

nlohmann::json describePads(const PadInput& pads) {
  nlohmann::json out = nlohmann::json::array();
  for (const PadInput::Pad& pad : pads.pads())
    out.push_back({{"id", pad.id}, {"name", cp1251ToUtf8(pad.name)}, {"held", pad.held}});
  return out;
}

}  // namespace nk
