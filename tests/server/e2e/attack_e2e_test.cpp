// The table of attacks, each a row run briefly against a fresh server: what the attackers are
// answered, the server's memory, a normal client's wait beside them, and SIGTERM ending it.
// scripts/bench-scores runs the same rows for 30 seconds each and prints the figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "server/support/attacks.h"
#include "server/support/test_database.h"

namespace nk::scores::test {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr double kSlowdown = 4;  // AddressSanitizer's shadow memory and checks
#else
constexpr double kSlowdown = 1;
#endif
constexpr double kMemoryMb = 100 * kSlowdown;
// Not the benchmark's 200 ms: the machine runs other tests beside this one. Unbounded requests
// kept a normal client waiting for tens of seconds.
constexpr double kWaitMs = 1000 * kSlowdown;
constexpr double kStopSeconds = 2 * kSlowdown;

class Attacks : public testing::TestWithParam<size_t> {};

TEST_P(Attacks, AreRefusedWhileTheServerKeepsItsMemoryAndAnswersOthers) {
  const Attack& attack = attackTable()[GetParam()];
  TestDatabase database(Backend::Sqlite, attack.name);
  const auto log = std::filesystem::temp_directory_path() /
                   ("nokturo-scores-attack-" + attack.name + "-" + std::to_string(getpid()) + ".log");
  const AttackOutcome outcome = runAttack(attack, AttackScale{}, {"--db", database.location()}, log);

  EXPECT_FALSE(outcome.statuses.empty());
  for (int status : outcome.statuses) EXPECT_TRUE(attack.allowed.contains(status)) << "status " << status;
  EXPECT_LT(outcome.peakRssMb, kMemoryMb);
  EXPECT_GT(outcome.healthRequests, 10);
  EXPECT_EQ(outcome.healthFailures, 0);
  EXPECT_LT(outcome.healthP99Ms, kWaitMs);
  EXPECT_LT(outcome.stopSeconds, kStopSeconds);
  EXPECT_TRUE(outcome.newcomerStored.value_or(true)) << "a new address's report";
  // Rows with something more to show.
  if (attack.name == "two_thousand_ranges") {
    EXPECT_LT(outcome.replyBytes / std::max(1LL, outcome.requests), 120000) << "one whole reply, not 2,000";
  }
  if (attack.name == "rotating_ipv6" || attack.name == "one_address_many_scores") {
    EXPECT_TRUE(outcome.statuses.contains(429)) << "held to one client's limit";
  }
  std::stringstream text;
  text << std::ifstream(log).rdbuf();
  const std::string written = text.str();
  EXPECT_EQ(std::count_if(written.begin(), written.end(),
                          [](char c) { return (c >= 0 && c < 0x20 && c != '\n') || c == 0x7f; }),
            0)
      << "the log holds only printable lines";
  if (!HasFailure()) std::filesystem::remove(log);
}

INSTANTIATE_TEST_SUITE_P(Table, Attacks, testing::Range<size_t>(0, attackTable().size()),
                         [](const testing::TestParamInfo<size_t>& row) {
                           return attackTable()[row.param].name;
                         });

}  // namespace
}  // namespace nk::scores::test
