/*
 * Shows the help pages with Back, Next and Prev. HelpPage runs from 1 to 3, and next and previous
 * give every sprite named scrHelp the matching page's picture. Back returns to the main menu,
 * while Next and Prev stay here by returning an empty transition.
 */
#include "app/screens/help_screen.h"

#include "app/screens/frame_painter.h"
#include "app/screens/screen_sprites.h"
#include "audio/sound_board.h"
#include "game/game_state.h"
#include "game/world.h"
#include "game/world_objects.h"

namespace nk {

namespace {

Transition backToMainMenu() { return {.leave = {ScreenState::Help}, .enter = ScreenState::MainMenu}; }

// Back below the page, Next and Prev beside it; the arrows jump between them by where they sit.
enum Entry : int8_t { kBack, kNext, kPrevious };
// Each arrow names the entry it reaches: from Next (kNext), up or down goes to Back, and left or
// right goes to Prev.
constexpr MenuEntry kMenu[] = {
    {"b_back",
     57,
     510,
     {200, 505, 0.7f, true},
     {.up = kPrevious, .down = kPrevious, .left = kBack, .right = kBack}},
    {"b_next",
     500,
     420,
     {375, 410, 0.7f, false},
     {.up = kBack, .down = kBack, .left = kPrevious, .right = kPrevious}},
    {"b_prev", 57, 420, {325, 410, 0.7f, true}, {.up = kBack, .down = kBack, .left = kNext, .right = kNext}},
};

}  // namespace

Transition HelpScreen::enter() {
  // Reset on each entry, to match THelpMenu, which always shows scr_help.
  HelpPage = 1;
  parts_.game.ScreenState = ScreenState::Help;
  MenuWidgets& menu = parts_.menu;
  menu.newList(kMenu);
  menu.addButton(kBack, [this] {
    parts_.sounds.playEffect("check");
    clearKeyReleased(parts_.game);
    return backToMainMenu();
  });
  menu.addButton(kNext, [this] {
    next();
    return Transition{};
  });
  menu.addButton(kPrevious, [this] {
    previous();
    return Transition{};
  });
  new THelpMenu(parts_.world, "scr_help", "scrHelp", 0, 52, 0);
  menu.newKeyCursor();
  parts_.game.MenuIndex = 0;
  menuStep(parts_.world.sprites);
  return {};
}

// Its page and the cursor head the sprite list.
void HelpScreen::leave() {
  parts_.menu.freeList();
  parts_.menu.freeFirstSprite(2);
}

Transition HelpScreen::tick() { return parts_.menu.screenFrame(backToMainMenu); }

void HelpScreen::showPage(const char* image) {
  TImageListItem* picture = parts_.world.image(image);
  forEachNamed(parts_.world.sprites, "scrHelp", [picture](TSprite& page) {
    // The place is set again with each new picture, to the 52, 0 where THelpMenu put the page.
    page.SetX(52);
    page.SetY(0);
    page.SetImage(picture);
  });
}

void HelpScreen::next() {
  clearKeyReleased(parts_.game);
  parts_.sounds.playEffect("check");
  // On page 3 Next only plays the sound. From page 1 it shows scr_help2 and the page becomes 2;
  // from page 2 it shows scr_help3 and the page becomes 3.
  if (HelpPage >= 3) return;
  showPage(HelpPage == 1 ? "scr_help2" : "scr_help3");
  ++HelpPage;
}

void HelpScreen::previous() {
  if (HelpPage > 1) {
    showPage(HelpPage == 2 ? "scr_help" : "scr_help2");
    --HelpPage;
  }
  parts_.sounds.playEffect("check");
}

}  // namespace nk
