#pragma once
#include <map>
#include <string>
#include <string_view>

#include "codec/language.h"

namespace nk {

using StringTable = std::map<std::string, std::string, std::less<>>;

// A table of strings from its text: one "id = text" a line, "#" starting a comment line, "\n" in a
// text a line break and "\\" a backslash. Throws std::runtime_error naming the first bad line (no
// "=", an empty id, an id twice, an unknown escape).
StringTable parseStrings(std::string_view text);

// The edition's words by id, UTF-8: content/strings/<code>.txt, built into the program. Throws
// std::out_of_range naming an id the table does not have.
const std::string& editionText(Language language, std::string_view id);

// The text of content/strings/<code>.txt as the build took it.
std::string_view editionStringsSource(Language language);

}  // namespace nk
