#pragma once
#include <string>
#include <string_view>

namespace nk {

// Replaces the game's file at gamePath with bytes by way of a temporary file beside it and a
// rename, so a crash or a full disk leaves the old file whole; the per-user folder is made on the
// first save, and the file is kept where the platform keeps saves. Throws std::runtime_error ("Cannot write
// NAME...") when the file cannot be written.
void replaceFile(std::string_view gamePath, const std::string& bytes);

}  // namespace nk
