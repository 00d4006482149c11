// The small parts: the query string, the rate limit, client addresses, the blocklist, the CSV
// files, the tokens, the command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "codec/cp1251.h"
#include "server/client_address.h"
#include "server/name_blocklist.h"
#include "server/options.h"
#include "server/query.h"
#include "server/rate_limiter.h"
#include "server/scores_csv.h"
#include "server/token.h"

namespace nk::scores {
namespace {

TEST(Query, SplitsFlagsAndValues) {
  // A bare key such as hs becomes a flag with an empty value, %43 is decoded, and the empty pair
  // between && does not cause a refusal; parseQuery returns either a Query or a Refusal.
  const Checked<Query> parsed = parseQuery("hs&prg=Nokturo&inf=AB%43&&empty=");
  ASSERT_TRUE(std::holds_alternative<Query>(parsed));
  const Query& q = std::get<Query>(parsed);
  EXPECT_TRUE(q.has("hs"));
  EXPECT_EQ(q.value("hs"), "");
  EXPECT_EQ(q.value("prg"), "Nokturo");
  EXPECT_EQ(q.value("inf"), "ABC");
  EXPECT_EQ(q.value("empty"), "");
  // value tells a present flag (empty string) from an absent key (nullopt), so callers must test
  // the optional rather than emptiness.
  EXPECT_EQ(q.value("show"), std::nullopt);
}

TEST(Query, RefusesBrokenOrRepeatedParameters) {
  // Refused: a truncated escape, a non-hex escape, a key given twice, a lone %, and nine
  // parameters, which the test expects to be too many.
  for (const char* text : {"a=%4", "a=%G0", "a=1&a=2", "%", "a&b&c&d&e&f&g&h&i"}) {
    EXPECT_TRUE(std::holds_alternative<Refusal>(parseQuery(text))) << text;
  }
}

TEST(RateLimiter, KeepsEachClientToItsPaceAfterABurst) {
  // In these calls the second argument picks a counter with a budget of its own, and the third is
  // the time in seconds.
  RateLimiter limit(2);  // two a minute: one every 30 seconds, two at once
  EXPECT_TRUE(limit.allow("a", 0, 100));
  EXPECT_TRUE(limit.allow("a", 0, 100));
  EXPECT_FALSE(limit.allow("a", 0, 100));  // refusals do not count
  EXPECT_TRUE(limit.allow("a", 1, 100)) << "the other counter has its own budget";
  EXPECT_TRUE(limit.allow("b", 0, 100));
  // Both allowances were spent at 100, so the refill due 30 seconds later has not come by 129. At
  // 130 one is back, the next call at 130 is refused again, and 160 brings another.
  EXPECT_FALSE(limit.allow("a", 0, 129));
  EXPECT_TRUE(limit.allow("a", 0, 130));
  EXPECT_FALSE(limit.allow("a", 0, 130));
  EXPECT_TRUE(limit.allow("a", 0, 160));
}

TEST(RateLimiter, ZeroIsNoLimit) {
  RateLimiter limit(0);
  // A rate of zero turns the limiter off, so a thousand calls in the same second all pass.
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(limit.allow("a", 0, 1));
}

TEST(RateLimiter, AFloodOfNewClientsForgetsTheOldestAndNeverRefusesANewcomer) {
  // The second argument bounds how many clients are remembered; a thousand new keys push the
  // oldest out instead of refusing anyone.
  RateLimiter limit(1, 100);
  ASSERT_TRUE(limit.allow("player", 0, 0));
  EXPECT_FALSE(limit.allow("player", 0, 0));
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(limit.allow("junk" + std::to_string(i), 0, 0)) << i;
  EXPECT_TRUE(limit.allow("newcomer", 0, 0));
  // Once evicted, player starts again with a full budget, so it is let through at once.
  EXPECT_TRUE(limit.allow("player", 0, 0)) << "forgotten, so counted afresh";
  // One seen lately stays while the flood goes on.
  RateLimiter kept(1, 100);
  ASSERT_TRUE(kept.allow("busy", 0, 0));
  for (int i = 0; i < 1000; ++i) {
    kept.allow("junk" + std::to_string(i), 0, 0);
    // Touching busy every 50 newcomers keeps it among the 100 most recently seen. The test expects
    // it to stay remembered, so its spent budget still refuses it.
    if (i % 50 == 0) {
      EXPECT_FALSE(kept.allow("busy", 0, 0)) << i;
    }
  }
}

TEST(ClientKey, IsTheAddressOrItsSlash64AndNothingElse) {
  const struct {
    std::string text;
    std::optional<std::string> key;
  } cases[] = {
      {"203.0.113.7", "203.0.113.7"},
      {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
      {"2001:db8:1:2::ffff", "2001:db8:1:2::/64"},
      {"::ffff:203.0.113.7", "203.0.113.7"},
      {"::1", "::/64"},
      {"", std::nullopt},
      {"localhost", std::nullopt},
      {"203.0.113.7, 10.0.0.1", std::nullopt},
      {"\x1b[31mred", std::nullopt},
      {"203.0.113.7\n", std::nullopt},
      {std::string(100, '1'), std::nullopt},
  };
  // An IPv4 address is its own key and an IPv4-mapped IPv6 address becomes its IPv4 form. Other
  // IPv6 addresses collapse to their /64, so one network's many addresses share a key. Names,
  // lists, escape codes, trailing newlines and overlong text give no key.
  for (const auto& c : cases) EXPECT_EQ(clientKey(c.text), c.key) << c.text;
}

TEST(ClientKey, HashesDependOnTheSecretAndSayNothingOfTheAddress) {
  const std::string a = addressHash("203.0.113.7", "secret-one-secret"),
                    b = addressHash("203.0.113.7", "secret-two-secret");
  // The hash is 16 characters, fixed for one address and secret, different when either changes,
  // and must not show the address's first octet.
  EXPECT_EQ(a.size(), 16u);
  EXPECT_NE(a, b);
  EXPECT_EQ(a, addressHash("203.0.113.7", "secret-one-secret"));
  EXPECT_NE(a, addressHash("203.0.113.8", "secret-one-secret"));
  EXPECT_EQ(a.find("203"), std::string::npos);
}

TEST(ClientKey, TheSecretFileIsMadeOnceAndKept) {
  const auto file = std::filesystem::temp_directory_path() / ("nk-secret-" + std::to_string(getpid()));
  std::filesystem::remove(file);
  // When the file is missing, loadAddressSecret creates a 64-character secret, and the next load
  // returns the same one.
  const std::string made = loadAddressSecret(file.string());
  EXPECT_EQ(made.size(), 64u);
  EXPECT_EQ(loadAddressSecret(file.string()), made);
  // The file is created without group read permission.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::group_read,
            std::filesystem::perms::none);
  { std::ofstream(file) << "short\n"; }
  // A file whose contents are too short to be a secret makes loading throw, rather than being used
  // or replaced.
  EXPECT_THROW(loadAddressSecret(file.string()), std::runtime_error);
  std::filesystem::remove(file);
}

TEST(NameBlocklist, RefusesNamesHoldingAnEntryInAnyCase) {
  // Entries are trimmed and the empty one dropped, which leaves three.
  const NameBlocklist list({"дурак", "  ЁЖ ", "", "xxx"});
  EXPECT_EQ(list.size(), 3u);
  // Matching is case-insensitive on the game's cp1251 text and finds an entry anywhere inside a
  // name, so both cases of Ё and Cyrillic letters must fold there.
  for (const char* name : {"Дурак", "ДУРАК1", "ёж", "мойЁЖик", "XxX"})
    EXPECT_TRUE(list.blocks(utf8ToCp1251(name))) << name;
  // A shorter word such as дура does not match дурак, е is not taken for ё, and the empty name
  // matches nothing.
  for (const char* name : {"Зед", "дура", "еж", ""}) EXPECT_FALSE(list.blocks(utf8ToCp1251(name))) << name;
}

TEST(ScoresCsv, WritesAndReadsBackEveryNameTheGameAllows) {
  const std::vector<NewScore> rows = {{"Зед", 2365, "Вор", 1'790'000'000, ""},
                                      {"а,б", 5, "", 1'790'000'001, ""},
                                      {"\"Ж\"", 10, "' ; --", 1'790'000'002, ""},
                                      {"John", 15, "Mary", 1'790'000'003, ""}};
  std::stringstream csv;
  // The reader requires this header as the first line; without it the constructor throws, as the
  // next test's last check shows.
  csv << kCsvHeader << "\n";
  for (const NewScore& row : rows) writeCsvRow(csv, row);
  // A name holding a comma is quoted, receivedAt is written as a UTC ISO-8601 time, and an empty
  // player still leaves the trailing comma of the fourth field.
  EXPECT_NE(csv.str().find("\"а,б\",5,2026-09-21T14:13:21Z,\n"), std::string::npos) << csv.str();
  // The second argument is the score limit the reader checks rows against, which the 50005 case
  // below exceeds.
  CsvReader reader(csv, 50000);
  for (const NewScore& row : rows) {
    const auto read = reader.next();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, row.name);
    EXPECT_EQ(read->score, row.score);
    EXPECT_EQ(read->player, row.player);
    EXPECT_EQ(read->receivedAt, row.receivedAt);
  }
  // After the last row, next returns an empty result instead of throwing.
  EXPECT_FALSE(reader.next());
}

TEST(ScoresCsv, RefusesWhatNoGameCouldHaveSent) {
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"Зед,7,2026-09-21T14:13:20Z,", "multiple of 5"},
      {"Зед,-5,2026-09-21T14:13:20Z,", "multiple of 5"},
      {"Зед,50005,2026-09-21T14:13:20Z,", "multiple of 5"},
      {"Вob,5,2026-09-21T14:13:20Z,", "name"},  // a Cyrillic В among Latin letters
      {",5,2026-09-21T14:13:20Z,", "name"},
      {"Зед,5,2026-02-31T14:13:20Z,", "time"},
      {"Зед,5,1790000000,", "time"},
      {"Зед,5,2026-09-21T14:13:20Z", "four fields"},
      {"\"Зед,5,2026-09-21T14:13:20Z,", "four fields"},
      {"Зед,5,2026-09-21T14:13:20Z,Jоe", "player"},  // a Cyrillic о among Latin letters
  };
  for (const auto& c : cases) {
    std::stringstream csv(std::string(kCsvHeader) + "\n" + c.line + "\n");
    CsvReader reader(csv, 50000);
    try {
      reader.next();
      // Reaching this line means next accepted a line that should have been refused, so the case
      // fails.
      ADD_FAILURE() << c.line;
    } catch (const CsvError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.line << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
  }
  std::stringstream headless("Зед,5,2026-09-21T14:13:20Z,\n");
  // A file whose first line is data rather than the header is refused as soon as the reader is
  // built.
  EXPECT_THROW(CsvReader(headless, 50000), CsvError);
}

TEST(Token, IsRandomAndShapedAsTheReportChecks) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string token = newToken();
    EXPECT_TRUE(isTokenShaped(token)) << token;
    seen.insert(token);
  }
  // A hundred tokens in a row must all differ.
  EXPECT_EQ(seen.size(), 100u);
  // Refused: empty, the two-digit stub token, one capital hex digit, and 33 characters; only 32
  // lowercase hex digits pass.
  for (const char* bad : {"", "77", "0123456789abcdef0123456789abcdeF", "0123456789abcdef0123456789abcdef0"})
    EXPECT_FALSE(isTokenShaped(bad)) << bad;
}

TEST(Options, ReadsTheCommandLine) {
  std::string error;
  // The second argument is the default maximum score, which --max-score overrides.
  const auto defaults = parseOptions({}, 4321, error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->host, "127.0.0.1");
  EXPECT_EQ(defaults->port, 8080);
  EXPECT_EQ(defaults->database, "sqlite:scores.db");
  EXPECT_EQ(defaults->maxScore, 4321);
  EXPECT_EQ(defaults->reportsPerMinute, 30);

  // A bracketed IPv6 host loses its brackets, port 0 is accepted, and zero reports a minute is
  // accepted as no limit.
  const auto given = parseOptions({"--listen", "[::1]:0", "--db", "postgresql://x/y", "--max-score", "99",
                                   "--reports-per-minute", "0", "--client-address-header", "X-Real-IP"},
                                  4321, error);
  ASSERT_TRUE(given) << error;
  EXPECT_EQ(given->host, "::1");
  EXPECT_EQ(given->port, 0);
  EXPECT_EQ(given->database, "postgresql://x/y");
  EXPECT_EQ(given->maxScore, 99);
  EXPECT_EQ(given->reportsPerMinute, 0);
  EXPECT_EQ(given->clientHeader, "X-Real-IP");
}

TEST(Options, ReadsTheAdminCommands) {
  std::string error;
  // Flags given after admin, such as --db, belong to the admin command, and each id after hide is
  // collected in order.
  const auto hide = parseOptions({"admin", "--db", "sqlite:x.db", "hide", "3", "4"}, 1, error);
  ASSERT_TRUE(hide && hide->admin) << error;
  EXPECT_EQ(hide->admin->database, "sqlite:x.db");
  EXPECT_EQ(hide->admin->action, AdminCommand::Action::Hide);
  EXPECT_EQ(hide->admin->ids, (std::vector<int64_t>{3, 4}));
  const auto list = parseOptions({"admin", "list", "--limit", "5", "--hidden"}, 1, error);
  ASSERT_TRUE(list && list->admin) << error;
  EXPECT_EQ(list->admin->action, AdminCommand::Action::List);
  EXPECT_EQ(list->admin->limit, 5);
  EXPECT_TRUE(list->admin->hidden);
  const auto file = parseOptions({"admin", "import", "old.csv"}, 1, error);
  ASSERT_TRUE(file && file->admin) << error;
  EXPECT_EQ(file->admin->argument, "old.csv");
  // Refused: admin with no action, hide with no id or a non-numeric id, a list limit of zero, and
  // export with no argument.
  for (const auto& args : std::vector<std::vector<std::string>>{{"admin"},
                                                                {"admin", "hide"},
                                                                {"admin", "hide", "x"},
                                                                {"admin", "list", "--limit", "0"},
                                                                {"admin", "export"}}) {
    EXPECT_FALSE(parseOptions(args, 1, error)) << args.back();
  }
}

TEST(Options, RefusesWhatItCannotUse) {
  const std::vector<std::vector<std::string>> cases = {
      {"--listen", "8080"},
      {"--listen", "host:70000"},
      {"--listen", ":80"},
      {"--max-score", "-1"},
      {"--reports-per-minute", "many"},
      {"--db"},
      {"--frobnicate", "1"},
      {"stray"},
  };
  for (const auto& args : cases) {
    std::string error;
    // Each refusal must also leave a message in error.
    EXPECT_FALSE(parseOptions(args, 1, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace nk::scores
