#pragma once
#include <filesystem>

namespace nk {

// Makes one folder (its parent exists), open to its owner only where the system lets a folder be
// anyone's; true when it is there afterwards, made by this call or not.
bool makeOwnFolder(const std::filesystem::path& folder);

}  // namespace nk
