/*
 * Checks the score-report helpers one by one: versionField, buildReport with its zero padding and
 * encodeReport, scoreServerUrl, ReportScore against a local test::ScoreServer with a
 * test::TestHost recording requests and messages, and OpenScorePage. ReportScore asks for the
 * version first and sends the report only on an OK reply.
 */
#include "app/online/score_report.h"

#include <gtest/gtest.h>

#include "codec/text_codec.h"
#include "game/game_state.h"
#include "support/score_server.h"
#include "support/test_host.h"

namespace nk {
namespace {

// Counting "OK" as field 0, field 4 is taken only when a '|' ends it: "OK|a|b|c|d" gives an empty
// string.
TEST(ScoreReport, TheFifthFieldOfTheVersionReply) {
  const struct {
    const char* reply;
    const char* field;
  } cases[] = {{"OK|a|b|c|d|e", "d"}, {"OK|a|b|c|d|", "d"}, {"OK|a|b|c|d", ""},
               {"OK|||||", ""},       {"OK", ""},           {"OK|1|2|3|77|x|y|", "77"}};
  for (const auto& c : cases) EXPECT_EQ(versionField(c.reply), c.field) << c.reply;
}

// Worked lengths: the first report is 45 characters, so z= stays empty; p=7 makes 44 and needs one
// zero, p= makes 43 and two, "Bobb" makes 46 and four. A '|' in the name goes in as it is.
TEST(ScoreReport, TheReportIsPaddedWithZerosToAMultipleOfFive) {
  const struct {
    const char* name;
    int32_t score;
    const char* field;
    const char* player;
    const char* report;
  } cases[] = {
      // 45 characters already: nothing is added.
      {"Bob", 1200, "77", "", "type=0|name=Bob|score=1200|key=X|p=77|add=|z="},
      {"Bob", 1200, "7", "", "type=0|name=Bob|score=1200|key=X|p=7|add=|z=0"},
      {"Bob", 1200, "", "", "type=0|name=Bob|score=1200|key=X|p=|add=|z=00"},
      {"Bobb", 1200, "77", "", "type=0|name=Bobb|score=1200|key=X|p=77|add=|z=0000"},
      {"A|B", 5, "77", "\xC2\xEE\xF0", "type=0|name=A|B|score=5|key=X|p=77|add=\xC2\xEE\xF0|z="},
  };
  for (const auto& c : cases) {
    const std::string report = buildReport(c.name, c.score, c.field, c.player);
    EXPECT_EQ(report, c.report);
    EXPECT_EQ(report.size() % 5, 0u);
    // Without padding in front, the letters decode to exactly what was sent.
    EXPECT_EQ(decodeConfigLine(encodeReport(report)), report);
  }
}

TEST(ScoreReport, AddressesJoinWithOneSlash) {
  // A trailing slash on the base is not doubled and a missing one is added.
  EXPECT_EQ(scoreServerUrl("http://h:8/", kScorePage), "http://h:8/cgi/version.pl?prg=Nokturo&show&type=0");
  EXPECT_EQ(scoreServerUrl("http://h:8", kVersionQuery), "http://h:8/cgi/version.pl?version&prg=Nokturo");
}

TEST(ScoreReport, WithoutAnOkReplyNothingIsSentAndThePlayerIsTold) {
  const struct {
    const char* name;
    std::string reply;
    test::ScoreServer::Mode mode;
    size_t requests;
  } cases[] = {
      {"reply without OK", "NO|a|b|c|77|", test::ScoreServer::Mode::Answer, 1},
      {"server error", "OK|a|b|c|77|", test::ScoreServer::Mode::Fail, 1},
  };
  for (const auto& c : cases) {
    test::ScoreServer server(c.reply, c.mode);
    test::TestHost host;
    // Both a reply without OK and a failing server stop after the version request and post
    // kCannotConnect.
    ReportScore(host, server.url(), AppState{});
    EXPECT_EQ(server.requests().size(), c.requests) << c.name;
    EXPECT_EQ(host.journal().messages, std::vector<std::string>{kCannotConnect}) << c.name;
  }
  test::TestHost host;
  // An empty address sends nothing and posts the same message.
  ReportScore(host, "", AppState{});
  EXPECT_TRUE(host.journal().requests.empty());
  EXPECT_EQ(host.journal().messages, std::vector<std::string>{kCannotConnect});
}

TEST(ScoreReport, TheScorePageOpensInTheBrowserOnlyWithAServerInTheEditionsLanguage) {
  test::TestHost host;
  // An empty server opens no page; the English edition adds &lang=en.
  OpenScorePage(host, "", Language::Russian);
  OpenScorePage(host, "http://127.0.0.1:9", Language::Russian);
  OpenScorePage(host, "http://127.0.0.1:9", Language::English);
  EXPECT_EQ(host.journal().opened,
            (std::vector<std::string>{"http://127.0.0.1:9/cgi/version.pl?prg=Nokturo&show&type=0",
                                      "http://127.0.0.1:9/cgi/version.pl?prg=Nokturo&show&type=0&lang=en"}));
}

}  // namespace
}  // namespace nk
