#pragma once
#include <array>
#include <string_view>

namespace nk {

// The Windows faces the game asks for are rarely at hand; these free fonts cover the game's whole
// character set. Linux finds them by family (the Debian packages fonts-comfortaa and
// fonts-dejavu-core); the Windows build ships their files in fonts\ beside the program. The display
// face is only worth having in its heaviest cut.
struct StandIn {
  std::string_view family;    // as the game names it, in any letter case
  std::string_view standIn;   // the family that stands in
  bool boldOnly;              // only its bold cut will do
  std::string_view file;      // the stand-in's file (regular, or bold when boldOnly)
  std::string_view boldFile;  // its bold cut's file
};
constexpr std::array<StandIn, 3> kStandIns = {{
    {"DS Zombie Cyr", "Comfortaa", true, "Comfortaa-Bold.ttf", "Comfortaa-Bold.ttf"},
    {"Verdana", "DejaVu Sans", false, "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"Arial", "DejaVu Sans", false, "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
}};

// The stand-in for that family, or nothing when the game's faces do not include it.
const StandIn* standInFor(std::string_view family);

// Equal but for the letter case of ASCII letters.
bool sameFamily(std::string_view a, std::string_view b);

}  // namespace nk
