#pragma once
#include <string>
#include <vector>

namespace nk {

// Where the game's files live. Portable: every file relative to the working folder, the way a
// game folder is played. Installed: the read-only data in the installed data folder, the
// player's own files (settings, scores) in the per-user data folder.
enum class LayoutKind { Portable, Installed };

struct FileLayout {
  LayoutKind kind = LayoutKind::Portable;
  std::string why;                     // in words, for --print-paths
  std::string dataFolder;              // installed: <prefix>/share/nokturo
  std::string userFolder;              // installed: the system's per-user folder (user_folder.h)
  std::vector<std::string> userFiles;  // names kept in userFolder, such as "Config.cfg"
};

// What the choice depends on, as the system tells it.
struct LayoutFacts {
  bool workdirGiven = false;  // --workdir names a game folder: portable
  bool workingFolderHoldsData = false;
  std::string installedDataFolder;  // the data folder beside the running program's own folder
  std::string perUserFolder;        // empty when the system names none
};

LayoutFacts systemLayoutFacts(bool workdirGiven);

// Portable when the working folder is a game folder, else installed.
FileLayout chooseFileLayout(const LayoutFacts& facts, std::vector<std::string> userFiles);

// Where a file of the game (a system name, "Data/data.oil") is found under the layout. Absolute
// names stay as they are.
std::string locate(const FileLayout& layout, const std::string& name);

// The layout every file lookup uses (nativePath); portable until the program chooses.
void useFileLayout(FileLayout layout);
const FileLayout& fileLayout();

}  // namespace nk
