/*
 * Maps editions to and from their two-letter codes, and picks an edition from a locale string by
 * its language part alone.
 */
#include "codec/language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace nk {

std::string_view languageCode(Language language) { return language == Language::Russian ? "ru" : "en"; }

std::optional<Language> languageOfCode(std::string_view code) {
  if (code == "ru") return Language::Russian;
  if (code == "en") return Language::English;
  return std::nullopt;
}

Language editionForLocale(std::string_view locale) {
  // The language is the letters before the territory, the code set or the modifier.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  // "uk_UA.UTF-8" gives "uk" and "be-BY" gives "be"; a string without any of those separators is
  // taken whole.
  std::string lower(language);
  // Lowered so that "RU" or "Ru_RU" also match; any language outside the list, such as "C" or
  // "POSIX", gives English.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 4> kReadRussian = {"ru", "uk", "be", "kk"};
  const bool russian = std::find(kReadRussian.begin(), kReadRussian.end(), lower) != kReadRussian.end();
  return russian ? Language::Russian : Language::English;
}

}  // namespace nk
