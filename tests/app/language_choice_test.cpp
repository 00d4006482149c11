/*
 * Checks the order chooseLanguage follows and the reason it gives. A command-line language wins
 * over settings.ini's, which wins over the system locale. be_BY maps to Russian, while en_US and
 * an empty locale map to English. The reason quotes the locale, or says none.
 */
#include "app/program/language_choice.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(LanguageChoice, TheCommandLineOverSettingsOverTheSystem) {
  constexpr auto kRu = Language::Russian, kEn = Language::English;
  const struct {
    std::optional<Language> commandLine, settings;
    const char* system;
    Language chosen;
    const char* why;
  } cases[] = {
      {kEn, kRu, "ru_RU.UTF-8", kEn, "--language"},
      {std::nullopt, kEn, "uk_UA.UTF-8", kEn, "settings.ini"},
      {std::nullopt, std::nullopt, "be_BY.UTF-8", kRu, "the system's language: \"be_BY.UTF-8\""},
      {std::nullopt, std::nullopt, "en_US.UTF-8", kEn, "the system's language: \"en_US.UTF-8\""},
      {std::nullopt, std::nullopt, "", kEn, "the system's language: none"},
  };
  for (const auto& c : cases) {
    const LanguageChoice choice = chooseLanguage(c.commandLine, c.settings, c.system);
    EXPECT_EQ(choice.language, c.chosen) << c.system;
    EXPECT_EQ(choice.why, c.why);
  }
}

}  // namespace
}  // namespace nk
