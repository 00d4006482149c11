#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace nk::scores {

// Words no name may hold, in any case: one entry a line in a UTF-8 file; blank lines are skipped.
class NameBlocklist {
 public:
  NameBlocklist() = default;
  explicit NameBlocklist(const std::vector<std::string>& entriesUtf8);
  // Throws std::runtime_error when the file cannot be read or is over 1 MiB.
  static NameBlocklist fromFile(const std::string& path);

  // Whether the name (Windows-1251) holds an entry.
  bool blocks(std::string_view name) const;
  size_t size() const { return entries_.size(); }

 private:
  std::vector<std::string> entries_;  // Windows-1251, lower case
};

}  // namespace nk::scores
