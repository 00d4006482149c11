#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace nk {

// The editions of the game: the same game with its words, its pictures' captions and its players'
// names in another language.
enum class Language : uint8_t { Russian, English };

// "ru" or "en", as settings.ini and the command line write them.
std::string_view languageCode(Language language);
std::optional<Language> languageOfCode(std::string_view code);

// The edition for a system set to locale: a POSIX locale name ("uk_UA.UTF-8", "ru") or a language
// tag ("be-BY"). Russian for Russian, Ukrainian, Belarusian and Kazakh, whose players read Russian;
// English for every other language and for none.
Language editionForLocale(std::string_view locale);

}  // namespace nk
