// The tables of strings: how a line reads, and that every edition has every text.
#include <gtest/gtest.h>

#include <stdexcept>

#include "codec/edition_strings.h"
#include "codec/language.h"

namespace nk {
namespace {

TEST(EditionStrings, LinesReadAsIdAndText) {
  const StringTable table = parseStrings(
      "# a comment\n\n"
      "menu.start = Start game\r\n"
      "  help.text=One\\ntwo \\\\ three  \n"
      "empty =\n");
  EXPECT_EQ(table,
            (StringTable{{"menu.start", "Start game"}, {"help.text", "One\ntwo \\ three"}, {"empty", ""}}));
}

TEST(EditionStrings, ABadLineIsNamed) {
  // Each second line breaks one rule: no '=', an empty id, an id already seen, an escape the
  // parser rejects.
  for (const char* text :
       {"a = 1\nno equals sign\n", "a = 1\n = no id\n", "a = 1\na = 2\n", "a = 1\nb = \\t\n"}) {
    try {
      parseStrings(text);
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      // Only the first six characters are compared, so the line number must lead the message.
      EXPECT_STREQ(std::string(e.what()).substr(0, 6).c_str(), "line 2") << text;
    }
  }
}

// A text missing from one edition would end artgen or the game when it is asked for.
TEST(EditionStrings, EveryEditionHasEveryText) {
  const StringTable russian = parseStrings(editionStringsSource(Language::Russian));
  const StringTable english = parseStrings(editionStringsSource(Language::English));
  // Checked both ways, so a text present in only one edition is reported by its id.
  for (const auto& [id, text] : russian) EXPECT_TRUE(english.contains(id)) << id;
  for (const auto& [id, text] : english) EXPECT_TRUE(russian.contains(id)) << id;
  EXPECT_EQ(editionText(Language::English, "intro.level"), "Level");
  // An unknown id throws out_of_range rather than giving an empty text.
  EXPECT_THROW(editionText(Language::Russian, "no.such.text"), std::out_of_range);
}

TEST(Language, TheSystemsLocaleChoosesTheEdition) {
  const struct {
    const char* locale;
    Language edition;
  } cases[] = {
      {"ru_RU.UTF-8", Language::Russian}, {"uk_UA.UTF-8", Language::Russian},
      {"be_BY", Language::Russian},       {"kk_KZ.UTF-8", Language::Russian},
      {"ru", Language::Russian},          {"ru-RU", Language::Russian},
      {"RU_ru", Language::Russian},       {"en_US.UTF-8", Language::English},
      {"de_DE@euro", Language::English},  {"C.UTF-8", Language::English},
      {"POSIX", Language::English},       {"", Language::English},
      {"rus", Language::English},         {"en-GB", Language::English},
  };
  // The cases show the language part before '_', '-' or '.' deciding, in any case: ru, uk, be and
  // kk give Russian, while "rus", an empty locale and the rest give English.
  for (const auto& c : cases) EXPECT_EQ(editionForLocale(c.locale), c.edition) << c.locale;
  EXPECT_EQ(languageOfCode("en"), Language::English);
  EXPECT_EQ(languageOfCode(languageCode(Language::Russian)), Language::Russian);
  // languageOfCode, unlike the locale match, is case-sensitive: "EN" gives no language.
  EXPECT_EQ(languageOfCode("EN"), std::nullopt);
}

}  // namespace
}  // namespace nk
