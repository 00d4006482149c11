#pragma once
// settings.ini: the game's own settings beside Config.cfg, plain key=value lines a player can
// edit (docs/settings.md). Config.cfg stays the original's 25 lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/language.h"
#include "platform/key_map.h"
#include "platform/picture_fit.h"
#include "platform/window_host.h"

namespace nk {

inline constexpr std::string_view kSettingsFile = "settings.ini";

// A `key.right=D` line: one more key for one of the game's keys.
struct KeyLine {
  int line = 0;      // where it is written
  int gameKey = 0;   // the game's key (a virtual-key code) it is given
  std::string name;  // SDL's name of the key
};

struct PlayerSettings {
  std::optional<WindowFrame> window;  // window.x, .y, .width, .height; without all four, the first start's
  bool maximised = false;             // window.maximised
  Scaling scaling = Scaling::Sharp;   // scaling: sharp or smooth
  int musicVolume = 100;              // music.volume 0..100: the tunes at their own level
  int effectsVolume = 20;             // effects.volume 0..100: the level the game gives every effect
  std::optional<Language> language;   // language: ru or en; none, the system's decides (never written)
  std::vector<KeyLine> keys;          // in the file's order
};

struct SettingsRead {
  PlayerSettings settings;
  std::vector<std::string> problems;  // a damaged line each, named by its number; it is ignored
};

SettingsRead readSettingsText(std::string_view text);

// The player's keys, their names resolved now (a letter that is no key's name, such as "ф", on
// the layout in use). A line naming no key, a key the game keeps for itself (Enter, F11) or a
// key given already is left out and named in problems.
KeyMap makeKeyMap(const std::vector<KeyLine>& keys, std::vector<std::string>& problems);

// settings.ini's text with these settings: old's lines as they were (comments, keys the game
// does not know, damaged lines, the key lines), the values the game keeps set in place, and those
// missing added at the end; a new file starts with a note on what it holds.
std::string settingsText(std::string_view old, const PlayerSettings& settings);

// settings.ini as it was read at start.
struct SettingsFile {
  std::string text;      // empty when there is none
  bool writable = true;  // false: unreadable, or damaged past the bounds it is read within
  SettingsRead read;
};

SettingsFile loadSettingsFile(std::string_view gamePath);

}  // namespace nk
