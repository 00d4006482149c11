#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "codec/language.h"

namespace nk {

// The edition a run plays, and what decided it.
struct LanguageChoice {
  Language language = Language::Russian;
  std::string why;  // for --print-paths: "--language", "settings.ini" or the system's language
};

// The command line's --language over settings.ini's language= over the system's language.
LanguageChoice chooseLanguage(std::optional<Language> commandLine, std::optional<Language> settings,
                              std::string_view systemLocale);

}  // namespace nk
