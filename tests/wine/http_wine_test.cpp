// The Windows build's HTTP client (WinHTTP) against servers on 127.0.0.1, through the game itself:
// a score sent after a short game. The version reply's cookie comes back with the report; an
// error status and a server that never answers end in "Can't connect to server!", the silent one
// within the game's time-out; and the real nokturo-scores takes the Windows game's score.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "e2e/reported_game.h"
#include "server/support/report_load.h"
#include "server/support/server_process.h"
#include "support/score_server.h"
#include "wine_game.h"

namespace nk::wine {
namespace {

using test::gameHeadersOf;
using test::kGameRequestHeaders;
using test::ScoreServer;

struct SentGame {
  Finished run;
  std::filesystem::path dir;  // the game folder, its end.json the run's last snapshot
  std::chrono::seconds took;
  nlohmann::json end() const { return e2e::readJson(dir / "end.json"); }
};

// The short game against the server at url, from the first house's intro to the table.
SentGame sendScore(const std::string& name, const std::string& url) {
  const auto dir = e2e::gameDir("http-" + name);
  const e2e::PlannedRoute route = e2e::planRoute(dir, 1, 1);
  EXPECT_GT(route.enterPass, 0) << "nk-level route failed";
  const e2e::ReportedGame game = e2e::reportedGame(route, "Зед");
  std::ofstream(dir / "game.txt") << game.script;
  const auto start = std::chrono::steady_clock::now();
  Finished run =
      runWindowsGame({"--headless", "--level", "1", "--seed", "3", "--script", "game.txt", "--frames",
                      std::to_string(game.tablePass), "--dump", "end.json", "--score-server", url},
                     dir);
  const auto took =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  return {std::move(run), dir, took};
}

TEST(WineHttp, TheVersionRepliesCookieGoesBackWithTheReport) {
  NK_NEEDS_WINDOWS_BUILD();
  ScoreServer server("OK|a|b|c|77|", ScoreServer::Mode::Answer, "nk=sesame");
  const SentGame sent = sendScore("cookie", server.url());
  ASSERT_EQ(sent.run.status, 0) << sent.run.output;
  EXPECT_EQ(sent.end()["messages"], nlohmann::json::array());
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].target, "/cgi/version.pl?version&prg=Nokturo");
  EXPECT_EQ(gameHeadersOf(requests[0]), kGameRequestHeaders);
  EXPECT_EQ(requests[0].headers.count("cookie"), 0u);
  EXPECT_EQ(requests[1].target.rfind("/cgi/version.pl?hs&prg=Nokturo&inf=", 0), 0u) << requests[1].target;
  EXPECT_EQ(requests[1].headers.at("cookie"), "nk=sesame");
}

TEST(WineHttp, AServerThatFailsOrNeverAnswersCannotBeReached) {
  NK_NEEDS_WINDOWS_BUILD();
  // The game waits at most 10 s for a reply; WinHTTP alone would wait 90.
  const struct {
    const char* name;
    ScoreServer::Mode mode;
  } cases[] = {{"not-found", ScoreServer::Mode::Missing}, {"silent", ScoreServer::Mode::Stall}};
  for (const auto& c : cases) {
    ScoreServer server("OK|a|b|c|77|", c.mode);
    const SentGame sent = sendScore(c.name, server.url());
    ASSERT_EQ(sent.run.status, 0) << c.name << ": " << sent.run.output;
    EXPECT_EQ(sent.end()["messages"], nlohmann::json::array({"Can't connect to server!"})) << c.name;
    EXPECT_EQ(server.requests().size(), 1u) << c.name << ": nothing is sent after a failed version check";
    EXPECT_LT(sent.took, std::chrono::seconds(60)) << c.name;
  }
}

TEST(WineHttp, TheScoreServerListsTheWindowsGamesScore) {
  NK_NEEDS_WINDOWS_BUILD();
  const auto database = e2e::freshDir("scores-db") / "scores.db";
  scores::test::ServerProcess server({"--db", "sqlite:" + database.string()},
                                     database.parent_path() / "server.log");
  const SentGame sent = sendScore("scores", server.url());
  ASSERT_EQ(sent.run.status, 0) << sent.run.output;
  EXPECT_EQ(sent.end()["messages"], nlohmann::json::array()) << server.log();
  const int score = sent.end()["Score"];
  EXPECT_GT(score, 1000) << "a safe and a time bonus";
  EXPECT_EQ(scores::test::listedScores(server.url()),
            (std::vector<scores::test::SentReport>{{"Зед", score}}));
}

}  // namespace
}  // namespace nk::wine
