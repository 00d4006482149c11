#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "codec/language.h"

namespace nk {

// What the command line and settings.ini may decide for a run.
struct FormOptions {
  std::optional<uint64_t> seed;           // replaces the clock seed
  std::optional<bool> fullScreen;         // overrides Config.cfg's display mode
  std::optional<int32_t> startLevel;      // go straight into a new game on this level
  std::string scoreServer;                // the score server's address; none: it counts as unreachable
  int32_t musicVolume = 100;              // the tunes' volume 0..100; 100 is their own level
  int32_t effectsVolume = 20;             // every effect's volume 0..100
  Language language = Language::Russian;  // the edition: its pictures, texts and names' letters
};

}  // namespace nk
