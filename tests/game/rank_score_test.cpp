/*
 * Tests RankScore, which places AppState's Score in the ten-row high-score table, rows 1 to 10,
 * and sets NewHiScore when a row is taken. The row reached gets the name and score. Every other
 * row keeps its default "Anonymous" entry, and each Place stays its row number.
 */
#include "game/rank_score.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(RankScore, TheScoreTakesTheFirstRowItReaches) {
  const struct {
    int32_t score;
    int hitRow;  // 0: none
  } cases[] = {{8100, 2}, {8099, 3}, {100000, 1}, {100, 10}, {50, 0}, {0, 0}};
  for (const auto& c : cases) {
    AppState g;
    g.Score = c.score;
    g.HiscoreName = "Vor";
    RankScore(g);
    const HiScoreTable defaults = defaultHiScores();
    EXPECT_EQ(g.NewHiScore, c.hitRow != 0) << c.score;
    for (size_t i = 1; i <= 10; ++i) {
      const bool hit = static_cast<int>(i) == c.hitRow;
      EXPECT_EQ(g.HiScores[i].Name, hit ? "Vor" : "Anonymous") << c.score << " row " << i;
      // Rows below the one taken keep their default scores instead of shifting down.
      EXPECT_EQ(g.HiScores[i].Score, hit ? std::to_string(c.score) : defaults[i].Score)
          << c.score << " row " << i;
      EXPECT_EQ(g.HiScores[i].Place, std::to_string(i));
    }
  }
}

TEST(RankScore, ADamagedRowCountsAsZeroAndIsTakenByAnyScore) {
  AppState g;
  for (size_t i = 1; i <= 10; ++i) g.HiScores[i].Score = "999999";
  // A row that does not parse ranks as zero, so even a score of 0 takes it and is written back as
  // "0". The 999999 rows stay out of reach.
  g.HiScores[4].Score = "12abc";
  g.Score = 0;
  RankScore(g);
  EXPECT_TRUE(g.NewHiScore);
  EXPECT_EQ(g.HiScores[4].Score, "0");
}

}  // namespace
}  // namespace nk
