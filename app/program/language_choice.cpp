/*
 * Takes the edition from the first source that names one (command line, then settings.ini, then
 * the system locale) and gives that source as the reason, quoting the locale or saying none.
 */
#include "app/program/language_choice.h"

namespace nk {

LanguageChoice chooseLanguage(std::optional<Language> commandLine, std::optional<Language> settings,
                              std::string_view systemLocale) {
  if (commandLine) return {*commandLine, "--language"};
  if (settings) return {*settings, "settings.ini"};
  const std::string named = systemLocale.empty() ? "none" : "\"" + std::string(systemLocale) + "\"";
  return {editionForLocale(systemLocale), "the system's language: " + named};
}

}  // namespace nk
