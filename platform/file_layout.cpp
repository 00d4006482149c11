/*
 * Decides where the game's files are read and written, and holds that choice for the whole
 * program. systemLayoutFacts gathers what the system reports, chooseFileLayout turns those facts
 * into a portable or installed layout, and useFileLayout stores it. After that, locate maps each
 * relative name through the stored layout. Until useFileLayout is called, every name passes
 * through unchanged.
 */
#include "platform/file_layout.h"

#include <algorithm>
#include <filesystem>

#include "platform/system_folders.h"
#include "platform/utf8_path.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

// A function-local static, so a layout exists before any lookup and starts with the default
// portable kind.
FileLayout& current() {
  static FileLayout layout;
  return layout;
}

}  // namespace

LayoutFacts systemLayoutFacts(bool workdirGiven) {
  LayoutFacts facts;
  facts.workdirGiven = workdirGiven;
  std::error_code ec;
  // The error code keeps a missing or unreadable folder from throwing; it then reads as false.
  facts.workingFolderHoldsData = fs::is_directory("Data", ec);
  // NK_DATA_FROM_PROGRAM: the install's data folder seen from its program folder (CMake).
  if (const std::string program = programFolder(); !program.empty())
    facts.installedDataFolder = utf8Name((utf8Path(program) / NK_DATA_FROM_PROGRAM).lexically_normal());
  // Only an installed game keeps files of its own there; the system makes the folder when asked.
  if (!workdirGiven && !facts.workingFolderHoldsData) facts.perUserFolder = perUserFolder();
  return facts;
}

FileLayout chooseFileLayout(const LayoutFacts& facts, std::vector<std::string> userFiles) {
  FileLayout layout;
  if (facts.workdirGiven || facts.workingFolderHoldsData) {
    layout.why = facts.workdirGiven ? "--workdir names the game folder" : "the working folder holds Data/";
    return layout;
  }
  layout.kind = LayoutKind::Installed;
  layout.why = "the working folder holds no Data/";
  layout.dataFolder = facts.installedDataFolder;
  layout.userFolder = facts.perUserFolder;
  layout.userFiles = std::move(userFiles);
  return layout;
}

std::string locate(const FileLayout& layout, const std::string& name) {
  if (layout.kind == LayoutKind::Portable || name.empty() || utf8Path(name).is_absolute()) return name;
  const bool players =
      std::find(layout.userFiles.begin(), layout.userFiles.end(), name) != layout.userFiles.end();
  // Example in the installed layout: "Config.cfg", listed in userFiles, goes under userFolder,
  // while "Data/data.oil" goes under dataFolder. An empty folder leaves the name as it is.
  const std::string& folder = players ? layout.userFolder : layout.dataFolder;
  return folder.empty() ? name : utf8Name(utf8Path(folder) / utf8Path(name));
}

void useFileLayout(FileLayout layout) { current() = std::move(layout); }

const FileLayout& fileLayout() { return current(); }

}  // namespace nk
