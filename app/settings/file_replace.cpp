#include "app/settings/file_replace.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/files.h"
#include "platform/utf8_path.h"

namespace nk {

void replaceFile(std::string_view gamePath, const std::string& bytes) {
  const std::filesystem::path target = utf8Path(nativePath(gamePath));
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  std::error_code ec;
  // Named where it is, so that the player can look.
  const std::string failure = "Cannot write " + utf8Name(std::filesystem::absolute(target, ec));
  if (!createFoldersFor(utf8Name(target))) throw std::runtime_error(failure + ": its folder cannot be made.");
  // A leftover of an earlier failed save (even a link) must not be written through.
  std::filesystem::remove(temporary, ec);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      throw std::runtime_error(failure + ".");
    }
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    const std::string reason = ec.message();
    std::filesystem::remove(temporary, ec);
    throw std::runtime_error(failure + ": " + reason + ".");
  }
  keepSavedFiles();
}

}  // namespace nk
