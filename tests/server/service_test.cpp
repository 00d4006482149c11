// What each request gets, apart from the report's own checks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/support/score_client.h"
#include "service_fixture.h"

namespace nk::scores::test {
namespace {

// Returns the first header whose name matches exactly, or an empty string when none is present.
std::string header(const HttpReply& reply, const std::string& name) {
  for (const auto& [key, value] : reply.headers) {
    if (key == name) return value;
  }
  return "";
}

// Stores a report through the service, as the game sends it.
void report(ServiceFixture& f, const std::string& name, int32_t score,
            const std::string& client = "127.0.0.1") {
  // Fetches the token as the same client that sends the report, so both requests count against
  // that client's limits.
  ASSERT_EQ(f.get(reportTarget(gameReport(name, score, f.token(client))), client).body, "OK");
}

TEST(Service, TheVersionReplyCarriesAFreshTokenInItsFifthField) {
  ServiceFixture f;
  const HttpReply reply = f.get("/cgi/version.pl?version&prg=Nokturo");
  EXPECT_EQ(reply.status, 200);
  // The reply is pipe-separated, starts with OK and the program name, and ends with a |, which
  // lets the fixture take the token from between the last two separators.
  ASSERT_TRUE(reply.body.starts_with("OK|Nokturo|")) << reply.body;
  ASSERT_TRUE(reply.body.ends_with("|"));
  const std::string token = f.token();
  EXPECT_EQ(token.size(), 32u);
  // Each version query issues a new 32-character token.
  EXPECT_NE(token, f.token());
}

TEST(Service, RequestsOtherThanTheGamesAreTurnedDown) {
  ServiceFixture f;
  const struct {
    std::string target;
    int status;
  } cases[] = {
      {"/cgi/version.pl?version&prg=Other", 404},
      {"/cgi/version.pl?version", 404},
      {"/cgi/version.pl?prg=Nokturo", 400},
      {"/cgi/version.pl?version&hs&prg=Nokturo", 400},
      {"/cgi/version.pl?hs&prg=Nokturo", 400},  // no inf
      {"/cgi/version.pl?version&version&prg=Nokturo", 400},
      {"/cgi/version.pl?version&prg=Nok%zzturo", 400},
      {"/cgi/version.pl?prg=Nokturo&show&type=1", 404},
      {"/cgi/other.pl?version&prg=Nokturo", 404},
      {"/cgi/version.pl?a&b&c&d&e&f&g&h&version&prg=Nokturo", 400},
      {"/cgi/version.pl?version&prg=Nokturo&x=" + std::string(1100, 'a'), 414},
      {"/api/scores?period=month", 400},
      {"/api/scores?limit=0", 400},
      {"/api/scores?limit=1001", 400},
      {"/api/scores?after=1.1.5", 400},
      {"/api/scores?after=0.1.5.5.5", 400},
      {"/api/scores?limit=ten", 400},
      {"/api/scores?limit=-1", 400},
  };
  // A wrong program or path gives 404, a malformed or repeated query 400, and an overlong target
  // 414. For the JSON list, an unknown period, a limit outside 1 to 1000 or a malformed after
  // gives 400.
  for (const auto& c : cases) EXPECT_EQ(f.get(c.target).status, c.status) << c.target;
  // None of these requests stored anything.
  EXPECT_EQ(f.storedCount(), 0u);
}

TEST(Service, ThePercentEncodedQueryIsTheSame) {
  ServiceFixture f;
  // Escapes in keys and values are decoded before matching, so %76 and %4E spell the same request
  // as plain text.
  EXPECT_EQ(f.get("/cgi/version.pl?%76ersion&prg=%4Eokturo").status, 200);
}

TEST(Service, TheRootLeadsToThePage) {
  ServiceFixture f;
  const HttpReply reply = f.get("/");
  EXPECT_EQ(reply.status, 302);
  // The root redirects to the page's game-style address, and /health answers with a plain OK line.
  EXPECT_EQ(header(reply, "Location"), "/cgi/version.pl?prg=Nokturo&show&type=0");
  EXPECT_EQ(f.get("/health").body, "OK\n");
}

TEST(Service, ThePageAndTheJsonListTheSameScores) {
  ServiceFixture f;
  report(f, "Зед", 1200);
  // After eight days the first score drops out of the 7-day table but stays in the all-time one.
  f.now += 8 * 24 * 3600;  // a week and a day later
  report(f, "<Ж>&", 900);
  report(f, "Вор", 900);
  const HttpReply page = f.get("/cgi/version.pl?prg=Nokturo&show&type=0");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
  EXPECT_NE(header(page, "Content-Security-Policy").find("default-src 'none'"), std::string::npos);
  EXPECT_NE(page.body.find("<td class=\"name\">Зед</td>"), std::string::npos);
  EXPECT_NE(page.body.find("<td class=\"name\">&lt;Ж&gt;&amp;</td>"), std::string::npos);
  // The raw name never appears in the page; only its escaped form does.
  EXPECT_EQ(page.body.find("<Ж>"), std::string::npos);
  // Without the type the page is the same table.
  EXPECT_EQ(f.get("/cgi/version.pl?prg=Nokturo&show").status, 200);
  // The English edition's page: the same rows in English words; an unknown language is Russian.
  const std::string english = f.get("/cgi/version.pl?prg=Nokturo&show&type=0&lang=en").body;
  EXPECT_NE(english.find("All time"), std::string::npos);
  EXPECT_NE(english.find("<td class=\"name\">&lt;Ж&gt;&amp;</td>"), std::string::npos);
  // An unknown language gives the Russian page byte for byte.
  EXPECT_EQ(f.get("/cgi/version.pl?prg=Nokturo&show&type=0&lang=xx").body, page.body);

  const auto all = nlohmann::json::parse(f.get("/api/scores").body);
  const nlohmann::json expected = {
      {{"rank", 1}, {"name", "Зед"}, {"score", 1200}, {"date", "2026-09-21T14:13:20Z"}},
      {{"rank", 2}, {"name", "<Ж>&"}, {"score", 900}, {"date", "2026-09-29T14:13:20Z"}},
      {{"rank", 2}, {"name", "Вор"}, {"score", 900}, {"date", "2026-09-29T14:13:20Z"}},
  };
  // The JSON holds names unescaped, dates in UTC, and equal scores sharing rank 2.
  EXPECT_EQ(all, expected);
  const auto week = nlohmann::json::parse(f.get("/api/scores?period=week&limit=1").body);
  ASSERT_EQ(week.size(), 1u);
  EXPECT_EQ(week[0]["name"], "<Ж>&");
  // With period=week the score from eight days earlier is gone, so limit=1 gives one of the 900s,
  // ranked 1 within the week.
  EXPECT_EQ(week[0]["rank"], 1);
}

TEST(Service, EachClientHasItsOwnBudgetOfReportsAMinute) {
  ServiceFixture f(Backend::Sqlite, testSettings(3));
  // Each report takes a version query and a report request, yet three pass on a budget of three,
  // so the two kinds are counted separately.
  for (int i = 0; i < 3; ++i) report(f, "Раз", 10 + 5 * i, "10.0.0.1");
  // The fourth version query of the minute is refused before a token is made.
  const HttpReply refused = f.get("/cgi/version.pl?version&prg=Nokturo", "10.0.0.1");
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(header(refused, "Retry-After"), "60");
  const std::string token = f.token();  // another client's
  // A token fetched by another client does not help: the report itself is refused because this
  // client's report budget is spent.
  EXPECT_EQ(f.get(reportTarget(gameReport("Два", 5, token)), "10.0.0.1").status, 429);
  report(f, "Три", 20, "10.0.0.2");
  f.now += 60;
  report(f, "Раз", 30, "10.0.0.1");
  // Three from the first client, one from the second, and one after the minute has passed.
  EXPECT_EQ(f.storedCount(), 5u);
}

TEST(Service, BlockedNamesAndScoresPastTheDailyCapAreRefused) {
  ServiceSettings settings = testSettings();
  settings.scoresPerDay = 2;
  settings.blocklist = NameBlocklist({"вор"});
  ServiceFixture f(Backend::Sqlite, std::move(settings));
  // The list matches regardless of case and inside the name, so ВОРишка is refused.
  const HttpReply blocked = f.get(reportTarget(gameReport("ВОРишка", 100, f.token())));
  EXPECT_EQ(blocked.status, 400);
  EXPECT_EQ(blocked.body, "name not allowed\n");
  report(f, "Зед", 100, "203.0.113.7");
  report(f, "Зед", 105, "203.0.113.7");
  const HttpReply third = f.get(reportTarget(gameReport("Зед", 110, f.token("203.0.113.7"))), "203.0.113.7");
  EXPECT_EQ(third.status, 429);
  // Going past the daily cap answers 429 with a Retry-After of an hour.
  EXPECT_EQ(header(third, "Retry-After"), "3600");
  // Another address of the same IPv6 /64 is the same client; another /64 is not.
  report(f, "Зед", 115, "2001:db8:1:2::5");
  report(f, "Зед", 120, "2001:db8:1:2::6");
  EXPECT_EQ(f.get(reportTarget(gameReport("Зед", 125, f.token())), "2001:db8:1:2::7").status, 429);
  report(f, "Зед", 130, "2001:db8:1:3::5");
  f.now += 24 * 3600;
  report(f, "Зед", 135, "203.0.113.7");
  // Two each from the IPv4 client and the first /64, one from the second /64, and one more after a
  // day.
  EXPECT_EQ(f.storedCount(), 6u);
  // Each score keeps its address as a hash, the same for the same address.
  const auto listed = f.store->newest(10, false);
  // newest lists the latest first, so entries 0 and 5 are the last and first reports of the IPv4
  // client and share a hash, while entry 1 came from the other /64.
  EXPECT_EQ(listed[0].address, listed[5].address);
  EXPECT_NE(listed[0].address, listed[1].address);
  EXPECT_EQ(listed[0].address.size(), 16u);
}

TEST(Service, TheJsonGoesOnPageByPageAndANewScoreShowsAtOnce) {
  ServiceFixture f;
  // Three of each score, so that places are shared across every page's edge.
  int64_t made = 0;
  // importScores takes rows from the callback until it returns nullopt: here 1200 rows, scores 0
  // to 1995 in steps of 5, three of each, each one second older.
  f.store->importScores([&]() -> std::optional<NewScore> {
    if (made == 1200) return std::nullopt;
    ++made;
    return NewScore{"Н", static_cast<int32_t>(5 * ((made - 1) / 3)), "", kStartOfTime - made, ""};
  });
  std::vector<nlohmann::json> rows;
  std::string next = "/api/scores?limit=1000";
  for (int page = 0; page < 4 && !next.empty(); ++page) {
    const HttpReply reply = f.get(next);
    ASSERT_EQ(reply.status, 200) << next << ": " << reply.body;
    for (const auto& row : nlohmann::json::parse(reply.body)) rows.push_back(row);
    const std::string link = header(reply, "Link");
    // The Link header is read as <target> followed by more text; the target is cut from between
    // the angle brackets, and an empty header ends the paging.
    next = link.empty() ? "" : link.substr(1, link.find('>') - 1);
    // The first page holds 1000 rows and the rest 70, so the pages hold 1000, 70, 70 and 60, and
    // four pages reach exactly 1200.
    if (page == 0) next.replace(next.find("limit=1000"), 10, "limit=70");  // then smaller pages
  }
  ASSERT_EQ(rows.size(), 1200u);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Three rows share each score, so row i has rank i/3*3+1: rows 0–2 are 1 and rows 3–5 are 4,
    // whichever page they fall on.
    EXPECT_EQ(rows[i]["rank"], static_cast<int>(i / 3 * 3 + 1)) << i;
    if (i > 0) {
      EXPECT_LE(rows[i]["score"], rows[i - 1]["score"]) << i;
    }
  }
  // The top score is the highest imported one: (1200-1)/3*5 = 1995.
  EXPECT_EQ(nlohmann::json::parse(f.get("/api/scores?limit=1").body)[0]["score"], 1995);
  report(f, "Новый", 5000);
  EXPECT_EQ(nlohmann::json::parse(f.get("/api/scores?limit=1").body)[0]["name"], "Новый");
  // The new score shows at once in both the JSON and the HTML page.
  EXPECT_NE(f.get(std::string(kPageTarget)).body.find("Новый"), std::string::npos);
}

TEST(Service, HealthSaysWhetherAWriteCommits) {
  ServiceFixture f;
  EXPECT_EQ(f.get("/health").status, 200);
  f.database.administer("DROP TABLE health");
  // The health result is reused within the same second, so the dropped table only shows once the
  // clock moves on.
  EXPECT_EQ(f.get("/health").status, 200) << "checked once a second";
  f.now += 1;
  const HttpReply failing = f.get("/health");
  EXPECT_EQ(failing.status, 503);
  // The 503 carries the database's error in note, for the log.
  EXPECT_NE(failing.note.find("no such table"), std::string::npos) << failing.note;
}

TEST(Service, AFailingStoreGivesAnErrorAndTheReasonForTheLog) {
  TestDatabase database(Backend::Sqlite, "failing");
  auto store = openScoreStore(database.location());
  // This service is built without a clock argument, so it runs on its own clock rather than a
  // test-moved one.
  ScoreService service(*store, testSettings());
  database.administer("DROP TABLE tokens");
  const HttpReply reply = service.handle("/cgi/version.pl?version&prg=Nokturo", "127.0.0.1");
  EXPECT_EQ(reply.status, 503);
  // The client gets only a fixed message, while note keeps the database's reason.
  EXPECT_EQ(reply.body, "scores unavailable, try again later\n");
  EXPECT_NE(reply.note.find("no such table"), std::string::npos) << reply.note;
}

}  // namespace
}  // namespace nk::scores::test
