/*
 * Reads the player's settings text line by line into PlayerSettings, collecting a message for each
 * line it rejects; turns the key lines into a KeyMap; and writes settings back into the old text.
 * readSettingsText sorts each line, drops repeated keys and lets SettingReader check the known
 * ones; numbers wait in the reader until finish() applies them together. settingsText keeps old
 * lines, comments and unknown keys and replaces only the values it writes. loadSettingsFile reads
 * within size limits and marks a file not writable when it was unreadable or cut short.
 */
#include "app/settings/settings_file.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "platform/files.h"
#include "platform/keys.h"
#include "platform/text_file.h"

namespace nk {
namespace {

// The game's keys a player may give another key, by their settings' names.
constexpr std::array<std::pair<std::string_view, int>, 8> kKeySettings{{
    {"key.left", vk::Left},
    {"key.right", vk::Right},
    {"key.up", vk::Up},
    {"key.down", vk::Down},
    {"key.use", vk::Control},
    {"key.take", vk::Space},
    {"key.menu", vk::Escape},
    {"key.pause", 'P'},
}};

// The whole numbers of the file and what they may be.
struct NumberSetting {
  std::string_view name;
  int lowest, highest;
};
constexpr int kFar = 100000;  // farther than any desktop reaches
// Width and height must be at least 1, so a size of 0 is rejected.
constexpr std::array<NumberSetting, 6> kNumbers{{
    {"window.x", -kFar, kFar},
    {"window.y", -kFar, kFar},
    {"window.width", 1, kFar},
    {"window.height", 1, kFar},
    {"music.volume", 0, 100},
    {"effects.volume", 0, 100},
}};

constexpr std::string_view kScaling = "scaling", kMaximised = "window.maximised", kLanguage = "language";
constexpr std::string_view kSharp = "sharp", kSmooth = "smooth", kTrue = "true", kFalse = "false";

// Strips spaces and tabs only, and a text of nothing else gives an empty view; for example " a =
// b\t" becomes "a = b".
std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Every line of the text with its number from 1, without its line end.
void forEachLine(std::string_view text, const std::function<void(int, std::string_view)>& visit) {
  // Pre-incremented, so the first line is number 1. A last line without a newline is still
  // visited, and a text ending in a newline yields no extra empty line.
  int number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A CR left by a CRLF ending is cut off, so keys and values match with either line ending.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    visit(++number, line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

struct Setting {
  std::string_view key, value;
};
enum class LineKind { Comment, Setting, Damaged };

// Blank lines and those starting with # or ; are comments; every other line is key=value.
LineKind classify(std::string_view line, Setting& setting) {
  const std::string_view text = trimmed(line);
  if (text.empty() || text.front() == '#' || text.front() == ';') return LineKind::Comment;
  const size_t equals = text.find('=');
  // A line with no '=', or with a blank key as in "=5", is damaged.
  if (equals == std::string_view::npos || trimmed(text.substr(0, equals)).empty()) return LineKind::Damaged;
  // Only the first '=' splits, so "a=b=c" has key "a" and value "b=c"; both views point into the
  // line's text.
  setting = {trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))};
  return LineKind::Setting;
}

std::string where(int line) { return std::string(kSettingsFile) + " line " + std::to_string(line) + ": "; }

std::optional<int> wholeNumber(std::string_view text, const NumberSetting& limits) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number: "12px", "" and values beyond int are rejected;
  // music.volume=150 parses but fails the 0..100 check below.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (value < limits.lowest || value > limits.highest) return std::nullopt;
  return value;
}

// Reads one setting into the settings; what is wrong with it, if anything.
class SettingReader {
 public:
  explicit SettingReader(PlayerSettings& settings) : settings_(settings) {}

  std::optional<std::string> read(int line, const Setting& s) {
    // Key lines are recorded without checking the name; makeKeyMap judges the name later and uses
    // the line number kept here.
    for (const auto& [name, gameKey] : kKeySettings) {
      if (s.key == name) {
        // An empty name gives the key nothing more.
        if (!s.value.empty()) settings_.keys.push_back({line, gameKey, std::string(s.value)});
        return std::nullopt;
      }
    }
    for (const NumberSetting& number : kNumbers) {
      if (s.key != number.name) continue;
      const std::optional<int> value = wholeNumber(s.value, number);
      if (!value) {
        return std::string(number.name) + " takes a whole number " + std::to_string(number.lowest) + ".." +
               std::to_string(number.highest);
      }
      // Numbers are held instead of applied, so finish() can set the window only from a complete
      // set; the map's keys view the names in kNumbers, which live for the whole program.
      numbers_[number.name] = *value;
      return std::nullopt;
    }
    if (s.key == kScaling) {
      if (s.value != kSharp && s.value != kSmooth) return "scaling is sharp or smooth";
      settings_.scaling = s.value == kSharp ? Scaling::Sharp : Scaling::Smooth;
    } else if (s.key == kLanguage) {
      // An unknown code leaves the language empty; since a repeated key never reaches here, this
      // cannot clear an earlier valid value.
      settings_.language = languageOfCode(s.value);
      if (!settings_.language) return "language is ru or en";
    } else if (s.key == kMaximised) {
      if (s.value != kTrue && s.value != kFalse) return "window.maximised is true or false";
      settings_.maximised = s.value == kTrue;
    }
    // Keys the game does not know are kept for whoever wrote them.
    return std::nullopt;
  }

  void finish() {
    const auto number = [this](std::string_view name) { return numbers_.find(name); };
    if (const auto v = number("music.volume"); v != numbers_.end()) settings_.musicVolume = v->second;
    if (const auto v = number("effects.volume"); v != numbers_.end()) settings_.effectsVolume = v->second;
    const auto x = number("window.x"), y = number("window.y");
    const auto w = number("window.width"), h = number("window.height");
    // The window is set only when all four of its numbers were valid; x, y and width without
    // height leave it unchanged.
    if (x != numbers_.end() && y != numbers_.end() && w != numbers_.end() && h != numbers_.end())
      settings_.window = WindowFrame{x->second, y->second, w->second, h->second};
  }

 private:
  PlayerSettings& settings_;
  std::map<std::string_view, int, std::less<>> numbers_;
};

}  // namespace

SettingsRead readSettingsText(std::string_view text) {
  SettingsRead out;
  SettingReader reader(out.settings);
  std::map<std::string, int, std::less<>> firstLine;
  forEachLine(text, [&](int line, std::string_view content) {
    Setting s;
    const LineKind kind = classify(content, s);
    if (kind == LineKind::Comment) return;
    if (kind == LineKind::Damaged) {
      out.problems.push_back(where(line) + "not key=value; the line is ignored");
      return;
    }
    // Duplicates are caught for any key, known or not, and the first line wins.
    if (const auto seen = firstLine.find(s.key); seen != firstLine.end()) {
      out.problems.push_back(where(line) + std::string(s.key) + " is set on line " +
                             std::to_string(seen->second) + " already; the line is ignored");
      return;
    }
    // A key is recorded before it is read, so even a rejected first line makes every later line
    // with that key a duplicate.
    firstLine.emplace(std::string(s.key), line);
    if (const auto problem = reader.read(line, s))
      out.problems.push_back(where(line) + *problem + ", not \"" + std::string(s.value) +
                             "\"; the line is ignored");
  });
  reader.finish();
  return out;
}

// Turns each key line into a KeyMap entry; a line that names no key, a reserved key or a key that
// is already given leaves that game key without it and adds a message.
KeyMap makeKeyMap(const std::vector<KeyLine>& keys, std::vector<std::string>& problems) {
  KeyMap map;
  std::map<int, const KeyLine*> givenBy;
  const auto settingOf = [](int gameKey) {
    for (const auto& [name, key] : kKeySettings) {
      if (key == gameKey) return std::string(name);
    }
    return std::string();
  };
  for (const KeyLine& key : keys) {
    const std::string setting = settingOf(key.gameKey);
    const int place = keyPlaceFromName(key.name);
    std::string problem;
    if (place == 0) {
      problem = "\"" + key.name + "\" is no key the game knows";
    } else if (place == vk::Return || place == vk::F11) {
      // Enter chooses in the menus and F11 switches full screen, whatever the player's keys.
      problem = "the game keeps \"" + key.name + "\" for itself";
    } else if (!map.give(place, key.gameKey)) {
      const KeyLine& first = *givenBy[place];
      problem = "\"" + key.name + "\" is " + settingOf(first.gameKey) + " already (line " +
                std::to_string(first.line) + ")";
    } else {
      // Points into keys and names the first line in later clash messages, so keys must not change
      // while this runs.
      givenBy[place] = &key;
      continue;
    }
    problems.push_back(where(key.line) + problem + "; " + setting + " is not given it");
  }
  return map;
}

// Each setting written here replaces its first line in the old text, everything else is copied,
// and missing ones are appended; language and key lines are never produced here, so they survive
// only as old lines.
std::string settingsText(std::string_view old, const PlayerSettings& settings) {
  std::vector<std::pair<std::string_view, std::string>> values{
      {kScaling, std::string(settings.scaling == Scaling::Sharp ? kSharp : kSmooth)},
      {"music.volume", std::to_string(settings.musicVolume)},
      {"effects.volume", std::to_string(settings.effectsVolume)},
  };
  // The window and maximised are written only when a window frame is known.
  if (settings.window) {
    const WindowFrame& w = *settings.window;
    values.insert(values.end(), {{"window.x", std::to_string(w.x)},
                                 {"window.y", std::to_string(w.y)},
                                 {"window.width", std::to_string(w.width)},
                                 {"window.height", std::to_string(w.height)},
                                 {kMaximised, std::string(settings.maximised ? kTrue : kFalse)}});
  }
  // The old text's line ending is kept: any CRLF in it makes every written line end in CRLF.
  const std::string_view end = old.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  std::string out;
  // A blank or missing old file gets the explanatory header first.
  if (trimmed(old).empty()) {
    out = std::string(
              "# Nokturo's own settings; Config.cfg keeps the game's. One key=value a line, # a comment.\n") +
          "# scaling: sharp (whole multiples of the picture) or smooth (as large as fits).\n"
          "# music.volume, effects.volume: 0..100.\n"
          "# language: ru or en, the edition to play; without it the system's language decides.\n"
          "# key.left, key.right, key.up, key.down, key.use, key.take, key.menu, key.pause: one more key\n"
          "# for that key of the game, by SDL's name of it: key.right=D, key.use=Left Shift.\n";
  }
  std::set<std::string_view> written;
  forEachLine(old, [&](int, std::string_view line) {
    Setting s;
    if (classify(line, s) == LineKind::Setting) {
      for (const auto& [key, value] : values) {
        // insert fails for a key that is already written, so a later duplicate line falls through
        // and is copied unchanged.
        if (key == s.key && written.insert(key).second) {
          out += std::string(key) + "=" + value + std::string(end);
          return;
        }
      }
    }
    out += std::string(line) + std::string(end);
  });
  // Settings absent from the old text go at the end, in the order of values.
  for (const auto& [key, value] : values) {
    if (!written.contains(key)) out += std::string(key) + "=" + value + std::string(end);
  }
  return out;
}

SettingsFile loadSettingsFile(std::string_view gamePath) {
  SettingsFile file;
  std::error_code ec;
  const std::string path = nativePath(gamePath);
  // A missing file gives the default SettingsFile with no problem message.
  if (!std::filesystem::exists(path, ec)) return file;
  // A few dozen short lines; a damaged file is read only this far and then never written over.
  constexpr TextLimits kSettingsLimits{64 * 1024, 1024};
  const std::optional<BoundedText> text = readTextFile(path, kSettingsLimits);
  if (!text) {
    // An unreadable file is marked so that it is left as it is.
    file.writable = false;
    file.read.problems.push_back(std::string(kSettingsFile) + " cannot be read; the defaults are used");
    return file;
  }
  file.text = text->text;
  file.read = readSettingsText(file.text);
  // A cut file is still parsed as far as it was read, but is marked as not to be written over.
  if (text->cut) {
    file.writable = false;
    file.read.problems.push_back(std::string(kSettingsFile) +
                                 " is longer than 64 KiB or has a line over 1 KiB: what lies past is "
                                 "ignored, and the file is left as it is");
  }
  return file;
}

}  // namespace nk
