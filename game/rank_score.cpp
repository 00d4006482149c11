#include "game/rank_score.h"

#include <string>

namespace nk {

void RankScore(AppState& state) {
  HiScoreTable& table = state.HiScores;
  for (size_t i = 1; i < table.size(); ++i) {
    if (hiScoreValue(table[i].Score) > state.Score) continue;
    // Place is the row's number and stays with the row; only names and scores move.
    for (size_t below = table.size() - 1; below > i; --below) {
      table[below].Name = table[below - 1].Name;
      table[below].Score = table[below - 1].Score;
    }
    table[i].Name = state.HiscoreName;
    table[i].Score = std::to_string(state.Score);
    state.NewHiScore = true;
    return;
  }
}

}  // namespace nk
