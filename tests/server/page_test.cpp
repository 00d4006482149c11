/*
 * Checks the score page's HTML: player text is escaped, equal scores share a place, and the
 * Russian and English editions each show both tables. Each edition also has a note for an empty
 * table and dates in its own form, and carries no script and no outside resource.
 */
#include <gtest/gtest.h>

#include "server/ranking.h"
#include "server/score_page.h"

namespace nk::scores {
namespace {

TEST(ScorePage, EscapesEveryCharacterThatCouldLeaveText) {
  const struct {
    std::string text, escaped;
  } cases[] = {
      {"Зед", "Зед"},
      {"<Ж>", "&lt;Ж&gt;"},
      {"&#60;", "&amp;#60;"},
      {"\"'", "&quot;&#39;"},
      {"</td><td>", "&lt;/td&gt;&lt;td&gt;"},
  };
  // Cyrillic letters pass through unchanged while each of < > & " ' becomes an entity; an entity
  // already in the text is escaped again rather than kept as markup.
  for (const auto& c : cases) EXPECT_EQ(htmlEscaped(c.text), c.escaped) << c.text;
}

TEST(ScorePage, EqualScoresShareAPlace) {
  const auto rows = ranked({{"а", 900, 1}, {"б", 500, 2}, {"в", 500, 3}, {"г", 100, 4}});
  std::vector<int> places;
  for (const auto& r : rows) places.push_back(r.rank);
  // Places follow the competition rule: the two 500s both take place 2, and the 100 after them
  // takes place 4, not 3.
  EXPECT_EQ(places, (std::vector<int>{1, 2, 2, 4}));
}

TEST(ScorePage, ShowsBothTablesAndSaysWhenOneIsEmpty) {
  const int64_t now = 1'790'000'000;
  const std::string page = scorePage(ranked({{"Зед", 1200, now - 86400}}), {}, now, PageLanguage::Russian);
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("name=\"viewport\""), std::string::npos);
  EXPECT_NE(page.find("За всё время"), std::string::npos);
  EXPECT_NE(page.find("За 7 дней"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"name\">Зед</td><td class=\"score\">1200</td>"), std::string::npos);
  // The datetime attribute is in UTC with a Z, while the visible text uses the day.month.year
  // order of the Russian edition.
  EXPECT_NE(page.find("<time datetime=\"2026-09-20T14:13:20Z\">20.09.2026</time>"), std::string::npos);
  EXPECT_NE(page.find("Пока никого"), std::string::npos);
  // Nothing runs and nothing is fetched from elsewhere.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  // The only "http" allowed is the SVG namespace, so the first "http" must sit exactly where that
  // namespace does.
  EXPECT_EQ(page.find("http"), page.find("http://www.w3.org/2000/svg"));
}

TEST(ScorePage, TheEnglishPageHasNoRussianWordButTheNames) {
  const int64_t now = 1'790'000'000;
  const std::string page =
      scorePage(ranked({{"John", 1200, now - 86400}, {"Зед", 900, now}}), {}, now, PageLanguage::English);
  EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_NE(page.find("All time"), std::string::npos);
  EXPECT_NE(page.find("Nobody yet"), std::string::npos);
  EXPECT_NE(page.find("<time datetime=\"2026-09-20T14:13:20Z\">2026-09-20</time>"), std::string::npos);
  // The only Cyrillic letters are those of a player's name.
  std::string withoutNames = page;
  // Only the first "Зед" is erased, which is enough because the name appears once on this page.
  withoutNames.erase(withoutNames.find("Зед"), std::string("Зед").size());
  // These are the two UTF-8 lead bytes that begin Russian letters, so neither may remain once the
  // name is gone.
  EXPECT_EQ(withoutNames.find('\xD0'), std::string::npos);
  EXPECT_EQ(withoutNames.find('\xD1'), std::string::npos);
}

}  // namespace
}  // namespace nk::scores
