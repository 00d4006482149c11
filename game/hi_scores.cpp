/*
 * Builds the default high-score table and reads stored score text back as numbers.
 */
#include "game/hi_scores.h"

#include <charconv>

namespace nk {

HiScoreTable defaultHiScores() {
  HiScoreTable table;
  // Fills ranks 1 to 10 and leaves index 0 empty. Rank 1 gets 9 * 1000 + 100 = 9100, and rank 10
  // gets 100.
  for (int i = 1; i <= 10; ++i) {
    THiScoreEntry& e = table[static_cast<size_t>(i)];
    e.Place = std::to_string(i);
    e.Name = "Anonymous";
    e.Score = std::to_string((10 - i) * 1000 + 100);
  }
  return table;
}

void ResetHiScores(HiScoreTable& table) { table = defaultHiScores(); }

int32_t hiScoreValue(const std::string& score) {
  const char* first = score.data();
  const char* last = first + score.size();
  int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // Only a full parse counts: "12x" stops at 'x', so end is not last and the result is 0.
  return error == std::errc() && end == last ? value : 0;
}

}  // namespace nk
