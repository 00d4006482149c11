/*
 * Parses the line-based "id = text" tables and serves each edition's table, which is parsed once
 * from its built-in source. parseStrings takes the text one line at a time, trims it and skips
 * blank and comment lines. It splits each remaining line at its first '=' and passes the value to
 * unescaped. Any error throws with that line's number.
 */
#include "codec/edition_strings.h"

#include <stdexcept>

#include "codec/trimmed.h"

namespace nk {
namespace {

std::string unescaped(std::string_view text, size_t line) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash as the last character reads as '\0' and therefore throws as an unknown escape.
    const char next = i + 1 < text.size() ? text[++i] : '\0';
    if (next == 'n') {
      out += '\n';
    } else if (next == '\\') {
      out += '\\';
    } else {
      throw std::runtime_error("line " + std::to_string(line) + ": unknown escape");
    }
  }
  return out;
}

}  // namespace

StringTable parseStrings(std::string_view text) {
  StringTable table;
  size_t lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    // For a last line without a newline, end is npos, so substr took the rest and the whole
    // remaining text is dropped.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Every line is counted, blank and comment lines included, so the numbers in errors are the
    // file's own line numbers.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    const std::string where = "line " + std::to_string(lineNumber);
    if (equals == std::string_view::npos) throw std::runtime_error(where + ": no \"=\"");
    const std::string_view id = trimmed(line.substr(0, equals));
    if (id.empty()) throw std::runtime_error(where + ": no id");
    // emplace keeps the first text for a duplicate id. The value is unescaped before the duplicate
    // check, so a duplicate line with a bad escape reports the escape.
    if (!table.emplace(id, unescaped(trimmed(line.substr(equals + 1)), lineNumber)).second)
      throw std::runtime_error(where + ": " + std::string(id) + " a second time");
  }
  return table;
}

const std::string& editionText(Language language, std::string_view id) {
  // Both tables are built on the first call for either language. If a parse throws, that call
  // throws and the next call tries the initialisation again.
  static const StringTable tables[] = {parseStrings(editionStringsSource(Language::Russian)),
                                       parseStrings(editionStringsSource(Language::English))};
  // Indexed by enum value (Russian 0, English 1), matching the order of the array.
  const StringTable& table = tables[static_cast<size_t>(language)];
  const auto found = table.find(id);
  if (found == table.end())
    throw std::out_of_range("no text \"" + std::string(id) + "\" in the " +
                            std::string(languageCode(language)) + " strings");
  return found->second;
}

}  // namespace nk
