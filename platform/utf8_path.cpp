/*
 * Copies bytes between std::string and std::u8string, so paths are built from and read back as
 * UTF-8.
 */
#include "platform/utf8_path.h"

namespace nk {

std::filesystem::path utf8Path(std::string_view name) { return std::u8string(name.begin(), name.end()); }

std::string utf8Name(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace nk
