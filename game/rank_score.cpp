/*
 * Scans the high-score table from row 1, not row 0, and overwrites the first row whose score is at
 * most the new Score.
 */
#include "game/rank_score.h"

#include <string>

namespace nk {

void RankScore(AppState& state) {
  for (size_t i = 1; i < state.HiScores.size(); ++i) {
    THiScoreEntry& entry = state.HiScores[i];
    if (hiScoreValue(entry.Score) > state.Score) continue;
    entry.Name = state.HiscoreName;
    entry.Score = std::to_string(state.Score);
    state.NewHiScore = true;
    return;
  }
}

}  // namespace nk
