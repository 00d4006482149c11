#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace nk {

// The font file a family name stands for, and what that file itself already is, so that a missing
// weight or slant can be synthesised.
struct FontFile {
  std::string path;
  std::string family;  // the family actually found
  bool bold = false;
  bool italic = false;
};

// Linux: the installed family of that name (any letter case); when it is not installed, the
// stand-in for the faces the game names (font_stand_ins.h), else fontconfig's own substitute.
// Nothing only when the system has no font at all.
// Windows and the browser: the stand-in's file in fonts\ beside the program (a page's program
// is at the root of its file system), DejaVu Sans standing in for any other family; nothing when
// that file is missing.
std::optional<FontFile> findFontFile(std::string_view family, bool bold, bool italic);

// Why findFontFile found nothing for the family, naming it and where it was looked for.
std::string fontLookupProblem(std::string_view family, bool bold);

}  // namespace nk
