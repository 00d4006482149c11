// The store's promises, on both backends.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "server/backend_param.h"
#include "server/score_store.h"
#include "server/support/test_database.h"
#include "service_fixture.h"

namespace nk::scores::test {
namespace {

// The rows as the tests write them down, without the ids the store gave them.
std::vector<StoredScore> withoutIds(std::vector<StoredScore> rows) {
  // Ids depend on insertion order and backend, so zeroing them lets the expected rows be written
  // as literals.
  for (StoredScore& row : rows) row.id = 0;
  return rows;
}

// Each test runs once per Backend; NK_ON_EACH_BACKEND at the bottom instantiates the parameter
// values.
class Store : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // A missing PostgreSQL skips its half instead of failing it, so the SQLite half still runs.
    if (GetParam() == Backend::Postgres && !postgresAvailable())
      GTEST_SKIP() << "no PostgreSQL in this test run";
    // The current test's name is handed to TestDatabase along with the backend.
    database = std::make_unique<TestDatabase>(GetParam(),
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
    store = openScoreStore(database->location());
  }
  // Declared before store, so it is destroyed after it: the store never outlives its database.
  std::unique_ptr<TestDatabase> database;
  std::unique_ptr<ScoreStore> store;
};

// t2 expires at 1000, and a score received at 1000 is Expired while 999 is accepted, so a token is
// good only strictly before its expiry. Rejected attempts leave no row; best lists only А.
TEST_P(Store, ATokenIsGoodOnceAndOnlyInItsTime) {
  store->addToken("t1", 1000);
  store->addToken("t2", 1000);
  EXPECT_EQ(store->addScore("nope", {"А", 1, "", 10, ""}, 0), TokenVerdict::Unknown);
  EXPECT_EQ(store->addScore("t1", {"А", 1, "", 999, ""}, 0), TokenVerdict::Accepted);
  EXPECT_EQ(store->addScore("t1", {"Б", 2, "", 999, ""}, 0), TokenVerdict::Used);
  EXPECT_EQ(store->addScore("t2", {"В", 3, "", 1000, ""}, 0), TokenVerdict::Expired);
  EXPECT_EQ(withoutIds(store->best(INT64_MIN, 10)), (std::vector<StoredScore>{{"А", 1, 999}}));
}

TEST_P(Store, BestComesFirstAndEqualsInTheOrderTheyCame) {
  int token = 0;
  // Each score gets a fresh token that expires 10 after its receive time, so every add is
  // accepted.
  auto add = [&](const std::string& name, int32_t score, int64_t at) {
    const std::string t = "t" + std::to_string(++token);
    store->addToken(t, at + 10);
    ASSERT_EQ(store->addScore(t, {name, score, "", at, ""}, 0), TokenVerdict::Accepted);
  };
  add("старый", 500, 100);
  add("новый", 500, 200);
  add("первый", 900, 300);
  add("слабый", 10, 400);
  // Higher score first; the two 500s tie and go by earlier receivedAt, 100 before 200.
  EXPECT_EQ(withoutIds(store->best(INT64_MIN, 10)),
            (std::vector<StoredScore>{
                {"первый", 900, 300}, {"старый", 500, 100}, {"новый", 500, 200}, {"слабый", 10, 400}}));
  EXPECT_EQ(store->best(INT64_MIN, 2).size(), 2u);
  // The first argument is an inclusive lower bound on receivedAt: with 200, старый at 100 drops
  // out while новый at exactly 200 stays.
  EXPECT_EQ(withoutIds(store->best(200, 10)),
            (std::vector<StoredScore>{{"первый", 900, 300}, {"новый", 500, 200}, {"слабый", 10, 400}}));
}

TEST_P(Store, ExpiredTokensAreForgottenLiveOnesKept) {
  store->addToken("old", 100);
  store->addToken("live", 200);
  // old expired at 100 and is removed, so it answers Unknown rather than Expired; live, good until
  // 200, is kept.
  store->forgetExpiredTokens(150);
  EXPECT_EQ(store->addScore("old", {"А", 1, "", 90, ""}, 0), TokenVerdict::Unknown);
  EXPECT_EQ(store->addScore("live", {"А", 1, "", 150, ""}, 0), TokenVerdict::Accepted);
}

// Eight threads race one token: exactly one may be Accepted, and exactly one row may be stored.
TEST_P(Store, OneTokenRacedFromManyThreadsStoresOneScore) {
  store->addToken("race", 1000);
  std::atomic<int> accepted = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&, i] {
      if (store->addScore("race", {"Г" + std::to_string(i), i, "", 10, ""}, 0) == TokenVerdict::Accepted)
        ++accepted;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(store->best(INT64_MIN, 10).size(), 1u);
}

TEST_P(Store, ScoresOutliveTheStoreAndTheSchemaIsMadeOnce) {
  store->addToken("t", 1000);
  ASSERT_EQ(store->addScore("t", {"Зед", 1200, "Вор", 5, ""}, 0), TokenVerdict::Accepted);
  // The store is closed and reopened on the same location; the row must still be there after the
  // second open.
  store.reset();
  store = openScoreStore(database->location());
  EXPECT_EQ(withoutIds(store->best(INT64_MIN, 10)), (std::vector<StoredScore>{{"Зед", 1200, 5}}));
}

TEST_P(Store, ADatabaseOfANewerSchemaIsLeftAlone) {
  // Closed first so the version change is made with no store open; version 99 must make
  // openScoreStore throw.
  store.reset();
  database->administer("UPDATE schema_version SET version = 99");
  EXPECT_THROW(openScoreStore(database->location()), StoreError);
}

TEST_P(Store, PagesGoOnWhereTheLastEndedAndHiddenScoresLeaveThem) {
  int token = 0;
  auto add = [&](int32_t score, int64_t at, const std::string& address = "") {
    const std::string t = "p" + std::to_string(++token);
    store->addToken(t, at + 10);
    ASSERT_EQ(store->addScore(t, {"Н" + std::to_string(token), score, "", at, address}, 0),
              TokenVerdict::Accepted);
  };
  // Ties on score and time, so that the id decides.
  for (int i = 0; i < 7; ++i) add(i < 4 ? 500 : 100, 100);
  add(900, 200, "abc");
  // The first page holds the 900 and two of the 500s; last is the second of those 500s.
  const auto first = store->best(INT64_MIN, 3);
  ASSERT_EQ(first.size(), 3u);
  const StoredScore& last = first.back();
  const auto next = store->best(INT64_MIN, 10, After{last.score, last.receivedAt, last.id});
  // The rest are the other two 500s and the three 100s; the next 500 has a larger id, so full ties
  // go by ascending id.
  ASSERT_EQ(next.size(), 5u);
  EXPECT_EQ(next.front().score, 500);
  EXPECT_GT(next.front().id, last.id);
  // From 150 on only the 900 is in range, and nothing follows it.
  EXPECT_EQ(store->best(150, 10, After{900, 200, first.front().id}).size(), 0u)
      << "the week's page after its last";

  // Returns how many scores it hid: the one 900 from abc.
  EXPECT_EQ(store->hideAddress("abc"), 1);
  EXPECT_EQ(store->best(INT64_MIN, 1).front().score, 500) << "hidden, the 900 is off the list";
  // With true it lists the one hidden row here.
  EXPECT_EQ(store->newest(10, true).size(), 1u);
  // Returns the ids it found nothing for: 999999. first[1], a 500, is now hidden too, leaving six
  // of eight visible.
  EXPECT_EQ(store->setHidden({first[1].id, 999999}, true), std::vector<int64_t>{999999});
  EXPECT_EQ(store->best(INT64_MIN, 100).size(), 6u);
  // An empty result means every id was found; one more 500 is gone, leaving five visible.
  EXPECT_EQ(store->remove({first[2].id}), std::vector<int64_t>{});
  // first[1] is shown again, so six are visible.
  EXPECT_EQ(store->setHidden({first[1].id}, false), std::vector<int64_t>{});
  EXPECT_EQ(store->best(INT64_MIN, 100).size(), 6u);
  const auto newest = store->newest(2, false);
  ASSERT_EQ(newest.size(), 2u);
  EXPECT_GT(newest[0].id, newest[1].id) << "newest first";
}

// A cap of 2 scores a day for address h1; the tokens are good long enough not to matter.
TEST_P(Store, AnAddressGetsSoManyScoresADayWhateverItsTokens) {
  for (int i = 0; i < 4; ++i) store->addToken("d" + std::to_string(i), 100000);
  const auto add = [&](int i, int64_t at) {
    return store->addScore("d" + std::to_string(i), {"Ж", 5, "", at, "h1"}, 2);
  };
  EXPECT_EQ(add(0, 1000), TokenVerdict::Accepted);
  EXPECT_EQ(add(1, 2000), TokenVerdict::Accepted);
  EXPECT_EQ(add(2, 3000), TokenVerdict::OverDailyCap);
  // The capped attempt did not use up d2, so another address can still use it.
  EXPECT_EQ(store->addScore("d2", {"Ж", 5, "", 3000, "h2"}, 2), TokenVerdict::Accepted)
      << "the token was kept";
  // Exactly 24 hours after the first score, that score no longer counts against h1's two.
  EXPECT_EQ(add(3, 1000 + 24 * 3600), TokenVerdict::Accepted) << "a day after the first";
}

TEST_P(Store, ExportedScoresImportAsTheyWereAndABadRowImportsNothing) {
  std::vector<NewScore> rows;
  for (int i = 0; i < 50; ++i)
    rows.push_back({"Имя" + std::to_string(i), 5 * i, i % 2 ? "Вор" : "", 1000 + i, ""});
  size_t at = 0;
  // The callback yields rows until it returns nullopt; importScores returns how many it stored.
  EXPECT_EQ(store->importScores([&]() -> std::optional<NewScore> {
    return at < rows.size() ? std::optional(rows[at++]) : std::nullopt;
  }),
            50);
  std::vector<NewScore> exported;
  store->exportScores([&](const NewScore& s) { exported.push_back(s); });
  ASSERT_EQ(exported.size(), rows.size());
  // The export is compared index by index, so it comes out in the order the rows were imported.
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(exported[i].name, rows[i].name);
    EXPECT_EQ(exported[i].score, rows[i].score);
    EXPECT_EQ(exported[i].player, rows[i].player);
    EXPECT_EQ(exported[i].receivedAt, rows[i].receivedAt);
  }
  at = 0;
  // The callback throws on its eleventh call; the count staying at 50 shows that none of the first
  // ten rows were kept.
  EXPECT_THROW(store->importScores([&]() -> std::optional<NewScore> {
    if (at++ == 10) throw StoreError("a bad row");
    return rows[0];
  }),
               StoreError);
  EXPECT_EQ(store->best(INT64_MIN, 1000).size(), 50u);
}

TEST_P(Store, ServersStartingAtOnceOnAnEmptyDatabaseAllComeUp) {
  store.reset();
  // A separate, fresh database, so the four opens below race to create the schema.
  database = std::make_unique<TestDatabase>(GetParam(), "fresh_at_once");
  std::atomic<int> up = 0;
  std::vector<std::thread> servers;
  for (int i = 0; i < 4; ++i) {
    servers.emplace_back([&] {
      try {
        // Opening alone is not enough: each store must also pass a write check.
        openScoreStore(database->location())->checkWrite(1);
        ++up;
      } catch (const StoreError& e) {
        ADD_FAILURE() << e.what();
      }
    });
  }
  for (auto& t : servers) t.join();
  EXPECT_EQ(up, 4);
}

NK_ON_EACH_BACKEND(Store);

// Open fails on an unknown scheme, a SQLite file in a missing folder, and a PostgreSQL socket
// folder that does not exist.
TEST(OpenStore, UnknownOrUnreachableDatabasesAreErrors) {
  EXPECT_THROW(openScoreStore("mysql://x"), StoreError);
  EXPECT_THROW(openScoreStore("sqlite:/nonexistent-folder/x/scores.db"), StoreError);
  EXPECT_THROW(openScoreStore("postgresql://nobody@/none?host=/nonexistent-folder"), StoreError);
}

}  // namespace
}  // namespace nk::scores::test
