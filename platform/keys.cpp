/*
 * Turns SDL key events and key names into Windows virtual-key codes, 0 where the game has none.
 * virtualKeyFromSdl does the mapping itself. virtualKeyOfPlace feeds it a scancode together with
 * the keycode a US layout gives that place, so each place keeps one code under any layout.
 * keyPlaceFromName first resolves a name to a place, then codes it the same way.
 */
#include "platform/keys.h"

#include <SDL.h>

namespace nk {

int virtualKeyFromSdl(int sdlScancode, int sdlKeycode) {
  // Letters count from 'A' by scancode, for example the D key is 'A' + 3 = 68.
  if (sdlScancode >= SDL_SCANCODE_A && sdlScancode <= SDL_SCANCODE_Z)
    return 'A' + (sdlScancode - SDL_SCANCODE_A);
  // The digit row runs 1 .. 9, then 0.
  if (sdlScancode >= SDL_SCANCODE_1 && sdlScancode <= SDL_SCANCODE_9)
    return '1' + (sdlScancode - SDL_SCANCODE_1);
  // Zero comes last in the digit row, so the run above cannot reach it.
  if (sdlScancode == SDL_SCANCODE_0) return '0';
  // Function keys count from vk::F1 in keycode order, for example F11 is 112 + 10 = 122, matching
  // vk::F11.
  if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) return vk::F1 + (sdlKeycode - SDLK_F1);
  // Keypad 1..9 count up from 0x61 in keycode order, for example Keypad 3 gives 0x63; Keypad 0 is
  // in the switch below.
  if (sdlKeycode >= SDLK_KP_1 && sdlKeycode <= SDLK_KP_9) return 0x61 + (sdlKeycode - SDLK_KP_1);
  // Left and right variants of Shift, Control and Alt share one code, as does Enter on the keypad
  // and the main block.
  switch (sdlKeycode) {
    case SDLK_BACKSPACE: return vk::Back;
    case SDLK_TAB: return vk::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk::Return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vk::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vk::Control;
    case SDLK_LALT:
    case SDLK_RALT: return vk::Menu;
    case SDLK_PAUSE: return vk::Pause;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_PAGEUP: return vk::Prior;
    case SDLK_PAGEDOWN: return vk::Next;
    case SDLK_END: return vk::End;
    case SDLK_HOME: return vk::Home;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    case SDLK_INSERT: return vk::Insert;
    case SDLK_DELETE: return vk::Delete;
    case SDLK_KP_0: return 0x60;
    case SDLK_KP_MULTIPLY: return 0x6A;
    case SDLK_KP_PLUS: return 0x6B;
    case SDLK_KP_MINUS: return 0x6D;
    case SDLK_KP_PERIOD: return 0x6E;
    case SDLK_KP_DIVIDE: return 0x6F;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    // Any key not listed above, including every keycode from a non-Latin layout, has no code.
    default: return 0;
  }
}

namespace {

// The keys whose SDL keycode is the character a US layout types with them; every other key's
// keycode is its place's.
SDL_Keycode usKeycode(SDL_Scancode place) {
  // These keys are named by their US character, so a layout that moves the punctuation cannot
  // change the place's code.
  switch (place) {
    case SDL_SCANCODE_RETURN: return SDLK_RETURN;
    case SDL_SCANCODE_ESCAPE: return SDLK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return SDLK_BACKSPACE;
    case SDL_SCANCODE_TAB: return SDLK_TAB;
    case SDL_SCANCODE_SPACE: return SDLK_SPACE;
    case SDL_SCANCODE_DELETE: return SDLK_DELETE;
    case SDL_SCANCODE_MINUS: return SDLK_MINUS;
    case SDL_SCANCODE_EQUALS: return SDLK_EQUALS;
    case SDL_SCANCODE_LEFTBRACKET: return SDLK_LEFTBRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return SDLK_RIGHTBRACKET;
    case SDL_SCANCODE_BACKSLASH: return SDLK_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON: return SDLK_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return SDLK_QUOTE;
    case SDL_SCANCODE_GRAVE: return SDLK_BACKQUOTE;
    case SDL_SCANCODE_COMMA: return SDLK_COMMA;
    case SDL_SCANCODE_PERIOD: return SDLK_PERIOD;
    case SDL_SCANCODE_SLASH: return SDLK_SLASH;
    // Every other key's keycode is derived from its scancode, which is the value SDL gives
    // function, arrow and keypad keys.
    default: return SDL_SCANCODE_TO_KEYCODE(place);
  }
}

}  // namespace

int virtualKeyOfPlace(int scancode) {
  // Scancode 0 and anything past SDL's table have no place.
  if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return 0;
  return virtualKeyFromSdl(scancode, usKeycode(static_cast<SDL_Scancode>(scancode)));
}

int keyPlaceFromName(const std::string& name) {
  // A scancode name such as "Left Shift" is tried first; it does not depend on the layout.
  SDL_Scancode place = SDL_GetScancodeFromName(name.c_str());
  if (place == SDL_SCANCODE_UNKNOWN) {
    const SDL_Keycode typing = SDL_GetKeyFromName(name.c_str());
    // Failing that, the name is read as a keycode of the current layout and traced to the place
    // that types it; if none does, place stays unknown and the result is 0.
    if (typing != SDLK_UNKNOWN) place = SDL_GetScancodeFromKey(typing);
  }
  return virtualKeyOfPlace(place);
}

}  // namespace nk
