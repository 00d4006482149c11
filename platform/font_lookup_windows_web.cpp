#include <filesystem>

#include "platform/font_lookup.h"
#include "platform/font_stand_ins.h"
#include "platform/system_folders.h"
#include "platform/utf8_path.h"

namespace nk {
namespace {

// Windows and the browser have no fontconfig, and Windows' own Verdana and Arial would draw other
// pixels than the Linux build: the game reads the stand-ins it ships, and only those.
const StandIn& standInOrSubstitute(std::string_view family) {
  const StandIn* standIn = standInFor(family);
  return standIn != nullptr ? *standIn : *standInFor("Verdana");
}

std::string_view fileFor(const StandIn& standIn, bool bold) { return bold ? standIn.boldFile : standIn.file; }

std::string fontsFolderName(std::string_view file) { return "fonts\\" + std::string(file); }

}  // namespace

// No italic cut is shipped: SDL_ttf slants the upright one.
std::optional<FontFile> findFontFile(std::string_view family, bool bold, [[maybe_unused]] bool italic) {
  const StandIn& standIn = standInOrSubstitute(family);
  const std::string_view file = fileFor(standIn, bold);
  const std::filesystem::path path = utf8Path(programFolder()) / "fonts" / utf8Path(file);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return FontFile{utf8Name(path), std::string(standIn.standIn), bold || standIn.boldOnly, false};
}

std::string fontLookupProblem(std::string_view family, bool bold) {
  return "The font \"" + std::string(family) + "\" cannot be found: there is no " +
         fontsFolderName(fileFor(standInOrSubstitute(family), bold)) + " beside the game.";
}

}  // namespace nk
