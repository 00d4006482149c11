#pragma once
#include <string>

namespace nk {

// Windows virtual-key codes: the game's key tables are indexed by them.
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19, Escape = 27,
              Space = 32, Prior = 33, Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
              Down = 40, Insert = 45, Delete = 46, F1 = 112, F11 = 122, F12 = 123;
}

// The virtual-key code of an SDL key event, 0 for keys the game has no code for. Letters and digits
// go by the key's place (its scancode), as Windows codes do under any layout: the key marked P/З
// is 80 on a Russian layout too. Every other key goes by what the layout makes of it (its keycode).
int virtualKeyFromSdl(int sdlScancode, int sdlKeycode);

// The virtual-key code of the key at a place (an SDL scancode) as a US layout makes it: the code the
// player's key map speaks of, whatever the layout in use. 0 for keys the game has no code for.
int virtualKeyOfPlace(int sdlScancode);

// The place of a key by SDL's name for it ("D", "Left Shift", "Keypad 8"), coded as virtualKeyOfPlace
// codes it; a name that is no place ("ф") is the key that types it on the layout in use, once the
// window is open. 0 for a name that is no key, or a key the game has no code for.
int keyPlaceFromName(const std::string& name);

}  // namespace nk
