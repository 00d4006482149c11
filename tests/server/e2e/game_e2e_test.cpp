// The real game, headless, against the real score server: a house robbed, the game given up, a
// name sent (Cyrillic from the Russian edition, Latin from the English one), and the name and
// score on the page, in the JSON and behind the online table's button.
#include <algorithm>

#include "reported_game.h"
#include "server/support/report_load.h"
#include "server/support/score_client.h"
#include "server_fixture.h"

namespace nk::scores::test {
namespace {

class GameAgainstServer : public OnEachBackend {};

TEST_P(GameAgainstServer, AGivenUpGameSendsItsNameAndScoreToThePage) {
  auto server = start();
  const struct {
    const char* language;
    const char* name;
    const char* page;        // the online table the edition opens
    const char* tableWords;  // a heading of that page
  } editions[] = {{"ru", "Зед", "/cgi/version.pl?prg=Nokturo&show&type=0", "За всё время"},
                  {"en", "John", "/cgi/version.pl?prg=Nokturo&show&type=0&lang=en", "All time"}};
  std::vector<SentReport> sent;
  for (const auto& edition : editions) {
    SCOPED_TRACE(edition.language);
    const auto dir = e2e::gameDir("scores-" + backendName(GetParam()) + "-" + edition.language);
    const e2e::PlannedRoute route = e2e::planRoute(dir, 1, 1);
    ASSERT_GT(route.enterPass, 0) << "nk-level route failed";
    // The score sent; the table comes next: Right to the online table's button and Enter.
    const e2e::ReportedGame game = e2e::reportedGame(route, edition.name);
    const int table = game.tablePass;
    const std::string script = game.script + std::to_string(table + 10) + " tap Right\n" +
                               std::to_string(table + 20) + " tap Enter\n";
    { std::ofstream(dir / "game.txt") << script; }
    const auto run = e2e::runGame({"--headless", "--level", "1", "--seed", "3", "--script", "game.txt",
                                   "--frames", std::to_string(table + 40), "--dump", "end.json",
                                   "--score-server", server->url(), "--language", edition.language},
                                  dir);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const auto end = e2e::readJson(dir / "end.json");
    EXPECT_EQ(end["ScreenState"], 7) << "the table";
    EXPECT_EQ(end["messages"], nlohmann::json::array()) << "no \"Can't connect to server!\"";
    ASSERT_EQ(end["requests"].size(), 2u);
    const std::string pageTarget = edition.page;
    EXPECT_EQ(end["opened"], nlohmann::json::array({server->url() + pageTarget}));
    const int score = end["Score"];
    EXPECT_GT(score, 1000) << "a safe and a time bonus";
    sent.push_back({edition.name, score});

    const ScoreClient::Answer page = ScoreClient(server->url()).get(pageTarget);
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find(edition.tableWords), std::string::npos);
    EXPECT_NE(page.body.find("<td class=\"name\">" + std::string(edition.name) + "</td><td class=\"score\">" +
                             std::to_string(score) + "</td>"),
              std::string::npos);
  }
  const std::vector<SentReport> listed = listedScores(server->url());
  EXPECT_TRUE(std::ranges::is_permutation(listed, sent)) << listed.size() << " listed";
}

NK_ON_EACH_BACKEND(GameAgainstServer);

}  // namespace
}  // namespace nk::scores::test
