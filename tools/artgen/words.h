#pragma once
#include <string_view>

#include "codec/edition_strings.h"

namespace nk::art {

// The words of the edition being drawn, from its table of strings (content/strings).
class Words {
 public:
  explicit Words(Language language) : language_(language) {}
  Language language() const { return language_; }
  // The text with id, UTF-8; it lives as long as the program.
  const char* operator()(std::string_view id) const { return editionText(language_, id).c_str(); }

 private:
  Language language_;
};

}  // namespace nk::art
