/*
 * Turns a list of lines into trimmed, lower-cased Windows-1251 entries, and refuses a name when
 * its lower-cased form contains any entry as a substring, so an entry also matches inside longer
 * words; fromFile only reads and splits the file before handing the lines to the constructor.
 */
#include "server/name_blocklist.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "codec/cp1251.h"

namespace nk::scores {
namespace {

constexpr size_t kMaxFileBytes = 1 << 20;

// Windows-1251 in lower case: Latin and Cyrillic letters, Ё among them.
std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    // Both ranges shift by 0x20: 'A' (0x41) becomes 'a' (0x61), and the Cyrillic capitals 0xC0 to
    // 0xDF become 0xE0 to 0xFF.
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF)) {
      c = static_cast<char>(byte + 0x20);
    } else if (byte == 0xA8) {
      c = static_cast<char>(0xB8);
    }
  }
  return out;
}

}  // namespace

NameBlocklist::NameBlocklist(const std::vector<std::string>& entriesUtf8) {
  for (const std::string& entry : entriesUtf8) {
    // A CR left by CRLF files is trimmed too; an all-blank line leaves first at npos and is
    // skipped.
    const size_t first = entry.find_first_not_of(" \t\r"), last = entry.find_last_not_of(" \t\r");
    if (first != std::string::npos)
      entries_.push_back(lowered(utf8ToCp1251(entry.substr(first, last - first + 1))));
  }
}

NameBlocklist NameBlocklist::fromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the blocklist " + path);
  // Reading one byte past the cap tells a file of exactly 1 MiB from a larger one.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) throw std::runtime_error("the blocklist " + path + " is over 1 MiB");
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return NameBlocklist(lines);
}

bool NameBlocklist::blocks(std::string_view name) const {
  const std::string low = lowered(name);
  return std::ranges::any_of(entries_,
                             [&](const std::string& entry) { return low.find(entry) != std::string::npos; });
}

}  // namespace nk::scores
