/*
 * Holds the checks shared by every platform's opener: telling addresses from file names, spotting
 * .url shortcuts and reading the address out of one, with a size bound on the file.
 */
#include "platform/shell.h"

#include <algorithm>
#include <cctype>

#include "platform/text_file.h"

namespace nk {

bool isWebAddress(std::string_view name) {
  const size_t scheme = name.find("://");
  // There must be a scheme before "://", so "://x" is no address.
  if (scheme == std::string_view::npos || scheme == 0) return false;
  const std::string_view letters = name.substr(0, scheme);
  return std::all_of(letters.begin(), letters.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
  });
}

bool isInternetShortcut(std::string_view name) {
  constexpr std::string_view kSuffix = ".url";
  if (name.size() < kSuffix.size()) return false;
  for (size_t i = 0; i < kSuffix.size(); ++i) {
    const char c = name[name.size() - kSuffix.size() + i];
    if (std::tolower(static_cast<unsigned char>(c)) != kSuffix[i]) return false;
  }
  return true;
}

std::optional<std::string> shortcutUrl(std::string_view contents) {
  size_t pos = 0;
  // Using <= lets a last line with no newline be read; contents ending in '\n' give one more,
  // empty, line.
  while (pos <= contents.size()) {
    size_t end = contents.find('\n', pos);
    if (end == std::string_view::npos) end = contents.size();
    std::string_view line = contents.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The prefix must be exactly "URL=" in upper case, and an empty value is passed over in favour
    // of a later line.
    if (line.size() > 4 && line.substr(0, 4) == "URL=") return std::string(line.substr(4));
    pos = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> shortcutFileUrl(const std::string& path) {
  // A shortcut is a few short lines; even a very long address fits a line many times over.
  constexpr TextLimits kShortcutLimits{64 * 1024, 16 * 1024};
  const std::optional<BoundedText> file = readTextFile(path, kShortcutLimits);
  // A cut read means the file outgrew the limits, so no address is taken from it.
  if (!file || file->cut) return std::nullopt;
  return shortcutUrl(file->text);
}

}  // namespace nk
