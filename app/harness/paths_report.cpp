/*
 * Builds the --print-paths text from the active file layout: a header with the layout kind and the
 * reason it was chosen, then one line for each entry of kGameFiles. Each game path is put into
 * this system's form, made absolute and normalized, and printed after its label padded to 24
 * columns. It is marked when nothing exists there.
 */
#include "app/harness/paths_report.h"

#include <filesystem>

#include "app/settings/config_file.h"
#include "app/settings/settings_file.h"
#include "platform/file_layout.h"
#include "platform/files.h"
#include "platform/game_controllers.h"
#include "platform/utf8_path.h"

namespace nk {
namespace {

struct GameFile {
  std::string_view shown, gamePath;
};
constexpr GameFile kGameFiles[] = {
    {"Config.cfg", kConfigFile},
    {"gamecontrollerdb.txt", kPadMappingFile},
    {"settings.ini", kSettingsFile},
    {"Data/", "Data"},
    {"Sounds/", "Sounds"},
    {"wdata/", "wdata"},
    {"play.url", "play.url"},
    {"moregames.url", "moregames.url"},
    {"fscommand/wgame.exe", "fscommand\\wgame.exe"},
};

}  // namespace

std::string pathsReport() {
  const FileLayout& layout = fileLayout();
  std::string out = layout.kind == LayoutKind::Portable ? "portable" : "installed";
  out += " layout (" + layout.why + ")\n";
  for (const GameFile& file : kGameFiles) {
    std::error_code ec;
    const std::filesystem::path where =
        std::filesystem::absolute(utf8Path(nativePath(file.gamePath)), ec).lexically_normal();
    std::string line = "  " + std::string(file.shown);
    line.resize(24, ' ');
    line += utf8Name(where);
    // Labels ending in '/' are folders, and their paths get the slash back.
    if (file.shown.back() == '/') line += '/';
    if (!std::filesystem::exists(where, ec)) line += "  (not there)";
    out += line + "\n";
  }
  return out;
}

}  // namespace nk
