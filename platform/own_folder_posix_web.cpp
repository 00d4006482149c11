/*
 * Creates the folder with mode 0700; an existing one also counts as success.
 */
#include <sys/stat.h>

#include <cerrno>

#include "platform/own_folder.h"

namespace nk {

bool makeOwnFolder(const std::filesystem::path& folder) {
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace nk
