// The real game, headless, against the real score server: a house robbed, the game given up, a
// Cyrillic name sent, and the name and score on the page, in the JSON and behind "Онлайн".
#include "reported_game.h"
#include "server/support/report_load.h"
#include "server/support/score_client.h"
#include "server_fixture.h"

namespace nk::scores::test {
namespace {

class GameAgainstServer : public OnEachBackend {};

TEST_P(GameAgainstServer, AGivenUpGameSendsItsNameAndScoreToThePage) {
  auto server = start();
  const auto dir = e2e::gameDir("scores-" + backendName(GetParam()));
  const e2e::PlannedRoute route = e2e::planRoute(dir, 1, 1);
  ASSERT_GT(route.enterPass, 0) << "nk-level route failed";
  // The score sent; the table comes next: Right to "Онлайн" and Enter.
  const e2e::ReportedGame game = e2e::reportedGame(route, "Зед");
  const int table = game.tablePass;
  const std::string script =
      game.script + std::to_string(table + 10) + " tap Right\n" + std::to_string(table + 20) + " tap Enter\n";
  { std::ofstream(dir / "game.txt") << script; }
  const auto run =
      e2e::runGame({"--headless", "--level", "1", "--seed", "3", "--script", "game.txt", "--frames",
                    std::to_string(table + 40), "--dump", "end.json", "--score-server", server->url()},
                   dir);
  ASSERT_EQ(run.status, 0) << run.stderrText;
  const auto end = e2e::readJson(dir / "end.json");
  EXPECT_EQ(end["ScreenState"], 7) << "the table";
  EXPECT_EQ(end["messages"], nlohmann::json::array()) << "no \"Can't connect to server!\"";
  ASSERT_EQ(end["requests"].size(), 2u);
  const std::string pageTarget = "/cgi/version.pl?prg=Nokturo&show&type=0";
  EXPECT_EQ(end["opened"], nlohmann::json::array({server->url() + pageTarget}));
  const int score = end["Score"];
  EXPECT_GT(score, 1000) << "a safe and a time bonus";

  EXPECT_EQ(listedScores(server->url()), (std::vector<SentReport>{{"Зед", score}}));
  const ScoreClient::Answer page = ScoreClient(server->url()).get(pageTarget);
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(
      page.body.find("<td class=\"name\">Зед</td><td class=\"score\">" + std::to_string(score) + "</td>"),
      std::string::npos);
}

NK_ON_EACH_BACKEND(GameAgainstServer);

}  // namespace
}  // namespace nk::scores::test
