/*
 * Runs the final promotion screen. enter takes away the GUI's input and, when the promotion is not
 * valid, zeroes its countdown and asks the host to close the window. Each tick counts the
 * countdown down by one and draws the screen, and mayClose allows closing only at zero. click
 * sends the pointer to the promotion's buttons, and describePromotion turns the promotion's state
 * into JSON for a snapshot.
 */
#include "app/screens/exit_promotion.h"

#include <nlohmann/json.hpp>

#include "codec/cp1251.h"
#include "engine/nk_image_list.h"
#include "engine/nk_screen.h"
#include "game/game_state.h"
#include "platform/host.h"
#include "ui/nk_gui.h"
#include "ui/share_screen.h"

namespace nk {

Transition ExitPromotion::enter() {
  parts_.game.ScreenState = ScreenState::ExitScreen;
  parts_.gui.DeactivateInput();
  // Nothing to promote: the window may close at once.
  if (parts_.promotion.Valid) return {};
  parts_.promotion.Countdown = 0;
  parts_.host.requestClose();
  return {};
}

Transition ExitPromotion::tick() {
  TShareScreen& promotion = parts_.promotion;
  // The countdown never goes below zero, so mayClose stays true once it is over.
  if (promotion.Countdown > 0) --promotion.Countdown;
  parts_.screen.Clear(0, 0, 0, 0);
  parts_.screen.BeginScene();
  parts_.pictures.BeginDrawHook();
  promotion.UpdateHover();
  promotion.Draw();
  parts_.pictures.EndDrawHook();
  parts_.screen.EndScene();
  return {};
}

// A click counts where it is made, even before a frame has seen the pointer there.
void ExitPromotion::click(int x, int y) {
  parts_.promotion.PointerAt(x, y);
  parts_.promotion.UpdateHover();
  parts_.promotion.ClickHovered();
}

bool ExitPromotion::mayClose() { return parts_.promotion.Countdown == 0; }

nlohmann::json describePromotion(const TShareScreen& promotion) {
  nlohmann::json buttons = nlohmann::json::array();
  for (const TButton& button : promotion.Buttons) {
    // The action text is converted from CP1251 so the JSON holds UTF-8 strings.
    buttons.push_back({{"action", cp1251ToUtf8(button.Action)},
                       {"x", button.X},
                       {"y", button.Y},
                       {"width", button.Width},
                       {"height", button.Height},
                       {"hover", button.Hover},
                       {"active", button.Active},
                       {"visible", button.Visible}});
  }
  nlohmann::json pointer = nullptr;
  // pointer stays JSON null while the promotion has no pointer position.
  if (const auto& at = promotion.Pointer()) pointer = {{"x", at->x}, {"y", at->y}};
  return {{"valid", promotion.Valid},
          {"problem", cp1251ToUtf8(promotion.Problem)},
          {"countdown", promotion.Countdown},
          {"number", promotion.CountdownNumber()},
          {"pointer", pointer},
          {"buttons", buttons}};
}

}  // namespace nk
