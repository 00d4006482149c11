/*
 * Turns file names as the game writes them into paths on this system, then tests, reads and
 * prepares them. Each game name passes through systemName and then the current file layout in
 * nativePath, so every lookup finds a file where the layout keeps it.
 */
#include "platform/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "codec/cp1251.h"
#include "platform/file_layout.h"
#include "platform/own_folder.h"
#include "platform/utf8_path.h"

namespace nk {

std::string systemName(std::string_view gamePath) {
  std::string path = cp1251ToUtf8(gamePath);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

std::string nativePath(std::string_view gamePath) { return locate(fileLayout(), systemName(gamePath)); }

bool fileExists(std::string_view gamePath) {
  std::error_code ec;
  return std::filesystem::is_regular_file(utf8Path(nativePath(gamePath)), ec);
}

std::optional<std::string> readWholeFile(std::string_view gamePath) {
  // Checked first so that a folder or a missing file gives nothing rather than an attempted read.
  if (!fileExists(gamePath)) return std::nullopt;
  std::ifstream in(utf8Path(nativePath(gamePath)), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream data;
  data << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(data).str();
}

bool createFoldersFor(const std::string& path) {
  const std::filesystem::path folder = utf8Path(path).parent_path();
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
  // Parents are made before children, recursing up to a folder that exists or an empty parent.
  // Example: "a/b/c.cfg" with only "a" present makes "a/b".
  return createFoldersFor(utf8Name(folder)) && makeOwnFolder(folder);
}

bool changeWorkingDirectory(const std::string& dir) {
  std::error_code ec;
  std::filesystem::current_path(utf8Path(dir), ec);
  return !ec;
}

}  // namespace nk
