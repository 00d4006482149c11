#include <windows.h>

#include "platform/own_folder.h"

namespace nk {

// A new folder takes its parent's access rules, and %APPDATA% is the player's alone already.
bool makeOwnFolder(const std::filesystem::path& folder) {
  return CreateDirectoryW(folder.c_str(), nullptr) != 0 || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace nk
