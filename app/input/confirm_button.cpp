/*
 * Keeps the screen the confirm button went down on, and yields its key on release only if the game
 * stayed on that screen throughout.
 */
#include "app/input/confirm_button.h"

#include "platform/keys.h"

namespace nk {

int ConfirmButton::press(ScreenState screen) {
  pressedOn_ = screen;
  key_ = screen == ScreenState::Play ? vk::Space : vk::Return;
  return key_;
}

void ConfirmButton::screenIs(ScreenState screen) {
  if (pressedOn_ && *pressedOn_ != screen) pressedOn_.reset();
}

std::optional<int> ConfirmButton::release(ScreenState screen) {
  screenIs(screen);
  if (!pressedOn_) return std::nullopt;
  pressedOn_.reset();
  return key_;
}

}  // namespace nk
