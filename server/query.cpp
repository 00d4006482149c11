/*
 * Splits a query string on '&' into key=value items, percent-decodes both sides and stores them in
 * the Query's map. parseQuery fills that map through its friend access, and has and value read it
 * afterwards. Empty items between '&'s are skipped, and an item with no '=' gets an empty value.
 */
#include "server/query.h"

namespace nk::scores {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> percentDecoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // A '%' needs two characters after it. When fewer remain, high is -1 and low follows it, so
    // the single check of low refuses a short escape. Example: "%4" at the end fails, while "%41"
    // appends 4*16+1 = 65.
    const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

std::optional<std::string> Query::value(const std::string& key) const {
  const auto found = params_.find(key);
  if (found == params_.end()) return std::nullopt;
  return found->second;
}

Checked<Query> parseQuery(std::string_view query) {
  Query parsed;
  while (!query.empty()) {
    const size_t end = query.find('&');
    const std::string_view item = query.substr(0, end);
    // When no '&' remains, query becomes empty and the loop ends after this item.
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    if (item.empty()) continue;
    const size_t equals = item.find('=');
    const auto key = percentDecoded(item.substr(0, equals));
    const auto value = percentDecoded(equals == std::string_view::npos ? "" : item.substr(equals + 1));
    if (!key || !value) return Refusal{400, "broken percent escape"};
    // Checked before inserting, so the ninth distinct key is refused, and so is a repeat arriving
    // once eight are held.
    if (parsed.params_.size() == kMaxQueryParams) return Refusal{400, "too many parameters"};
    if (!parsed.params_.emplace(*key, *value).second) return Refusal{400, "repeated parameter"};
  }
  return parsed;
}

}  // namespace nk::scores
