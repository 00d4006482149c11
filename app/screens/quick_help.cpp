/*
 * Shows the help sheet over the first house, counting its ticks in the play state's stateCounter.
 * enter adds the sheet fully transparent; each tick draws the frame and then moves the sheet
 * through its phases: it brightens on ticks 1 to 119, waits for a key from tick 122, darkens on
 * ticks 125 to 243, and at 245 starts the level clock and goes back to play. At a step of 2 the
 * sheet reaches alpha 238 and falls to 0 again.
 */
#include "app/screens/quick_help.h"

#include <algorithm>

#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "app/screens/side_panel.h"
#include "app/window/window_timer.h"
#include "game/game_state.h"
#include "game/play_state.h"
#include "game/world.h"
#include "game/world_objects.h"

namespace nk {

Transition QuickHelp::enter() {
  parts_.game.ScreenState = ScreenState::QuickHelp;
  auto* sheet = new TExitMenu(parts_.world, "scr_fasthelp", "scr_fasthelp", 5000, 195, 110);
  sheet->SetAlpha(0);
  parts_.play.stateCounter = 0;
  waiting_ = closing_ = false;
  return {};
}

void QuickHelp::leave() {
  killByName(parts_.world.sprites, "scr_fasthelp");
  clearKeyReleased(parts_.game);
}

void QuickHelp::fadeSheet(int alphaStep) {
  forEachNamed(parts_.world.sprites, "scr_fasthelp",
               [alphaStep](TSprite& sheet) { sheet.SetAlpha(sheet.Alpha + alphaStep); });
}

Transition QuickHelp::tick() {
  int32_t& tick = parts_.play.stateCounter;
  parts_.frame.begin();
  parts_.world.sprites.Draw();
  parts_.panel.drawNumbers(255);
  parts_.frame.end();
  if (!waiting_ && !closing_) {
    if (tick > 0 && tick < kHelpFadeInEnd) fadeSheet(kHelpAlphaStep);
    // Keys let go during the fade-in are dropped, so they cannot close the sheet at once.
    if (tick == kHelpWaits) {
      clearKeyReleased(parts_.game);
      waiting_ = true;
    }
  }
  if (waiting_) {
    const auto& keys = parts_.game.KeyReleased;
    if (std::any_of(keys.begin(), keys.end(), [](bool released) { return released; })) {
      waiting_ = false;
      closing_ = true;
      // close then sees 124 and does nothing; the increment below makes 125 the first darkening
      // tick.
      tick = kHelpCloses;
    }
  }
  Transition next;
  if (closing_) next = close(tick);
  ++tick;
  return next;
}

Transition QuickHelp::close(int32_t tick) {
  if (tick > kHelpCloses && tick < kHelpFadeOutEnd) fadeSheet(-kHelpAlphaStep);
  if (tick != kHelpGone) return {};
  parts_.clock.SetEnabled(true);
  closing_ = false;
  return {.leave = {ScreenState::QuickHelp}, .backToPlay = true};
}

}  // namespace nk
