#include "game/rank_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nk {
namespace {

std::vector<std::string> scoresOf(const HiScoreTable& table) {
  std::vector<std::string> scores;
  for (size_t i = 1; i < table.size(); ++i) scores.push_back(table[i].Score);
  return scores;
}

// From the default table: the new score goes in at its row and pushes the rest down, the last one
// dropping off; nothing that belongs in the ten best is lost.
TEST(RankScore, TheNewScoreGoesInAtItsRowAndTheRestMoveDown) {
  const struct {
    int32_t score;
    int row;  // 0: none
    std::vector<std::string> after;
  } cases[] = {
      {1715, 9, {"9100", "8100", "7100", "6100", "5100", "4100", "3100", "2100", "1715", "1100"}},
      {8100, 2, {"9100", "8100", "8100", "7100", "6100", "5100", "4100", "3100", "2100", "1100"}},
      {8099, 3, {"9100", "8100", "8099", "7100", "6100", "5100", "4100", "3100", "2100", "1100"}},
      {100000, 1, {"100000", "9100", "8100", "7100", "6100", "5100", "4100", "3100", "2100", "1100"}},
      {100, 10, {"9100", "8100", "7100", "6100", "5100", "4100", "3100", "2100", "1100", "100"}},
      {50, 0, {"9100", "8100", "7100", "6100", "5100", "4100", "3100", "2100", "1100", "100"}},
  };
  for (const auto& c : cases) {
    AppState g;
    g.HiScores[c.row == 0 ? 1 : c.row].Name = "Bob";  // whose entry it was
    g.Score = c.score;
    g.HiscoreName = "Vor";
    RankScore(g);
    EXPECT_EQ(g.NewHiScore, c.row != 0) << c.score;
    EXPECT_EQ(scoresOf(g.HiScores), c.after) << c.score;
    if (c.row == 0) continue;
    EXPECT_EQ(g.HiScores[c.row].Name, "Vor") << c.score;
    // A tie goes above the entry it ties with, which moves down with its name.
    if (c.row < 10) {
      EXPECT_EQ(g.HiScores[c.row + 1].Name, "Bob") << c.score;
    }
    for (size_t i = 1; i <= 10; ++i) EXPECT_EQ(g.HiScores[i].Place, std::to_string(i)) << c.score;
  }
}

TEST(RankScore, ADamagedRowCountsAsZeroAndIsPushedDownByAnyScore) {
  AppState g;
  for (size_t i = 1; i <= 10; ++i) g.HiScores[i].Score = "999999";
  g.HiScores[4].Score = "12abc";
  g.Score = 0;
  RankScore(g);
  EXPECT_TRUE(g.NewHiScore);
  EXPECT_EQ(g.HiScores[4].Score, "0");
  EXPECT_EQ(g.HiScores[5].Score, "12abc");
  EXPECT_EQ(g.HiScores[10].Score, "999999");
}

}  // namespace
}  // namespace nk
