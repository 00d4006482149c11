#pragma once
#include <string>
#include <vector>

#include "server/score_store.h"

namespace nk::scores {

// A stored score with its place: equal scores share a place and the next one skips ahead
// (1, 2, 2, 4).
struct RankedScore {
  int rank = 0;
  StoredScore score;
};

// Where a list left off: how many rows came before, and the last one's place and score.
struct Place {
  int64_t position = 0;
  int rank = 0;
  int32_t score = 0;
};

// The scores, best first, as the store gives them, with their places, going on from `before`.
std::vector<RankedScore> ranked(std::vector<StoredScore> best, const Place& before = {});

// 2026-11-01T21:05:09Z
std::string isoTime(int64_t unixSeconds);
// 01.11.2026, as a Russian reader writes a date
std::string russianDate(int64_t unixSeconds);
// 2026-11-01, which every English reader reads the same way
std::string englishDate(int64_t unixSeconds);

}  // namespace nk::scores
