/*
 * Gives scores their places for one page of a list, and formats Unix times as UTC text. ranked
 * carries the previous row's rank and score along, so a page can continue the numbering where the
 * last one stopped.
 */
#include "server/ranking.h"

#include <ctime>

namespace nk::scores {
namespace {

std::string formatUtc(int64_t unixSeconds, const char* format) {
  const auto seconds = static_cast<std::time_t>(unixSeconds);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[32];
  // strftime returns how many characters it wrote, or 0 if they do not fit, which gives an empty
  // string.
  return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

}  // namespace

std::vector<RankedScore> ranked(std::vector<StoredScore> best, const Place& before) {
  std::vector<RankedScore> out;
  out.reserve(best.size());
  int previousRank = before.rank;
  int32_t previousScore = before.score;
  for (size_t i = 0; i < best.size(); ++i) {
    // A list's very first row (position 0) never ties, even though the default Place holds score
    // 0. Example: 900, 800, 800, 700 from position 0 rank 1, 2, 2, 4.
    const bool tied = (i > 0 || before.position > 0) && best[i].score == previousScore;
    const int rank = tied ? previousRank : static_cast<int>(before.position + static_cast<int64_t>(i)) + 1;
    previousRank = rank;
    previousScore = best[i].score;
    out.push_back({rank, std::move(best[i])});
  }
  return out;
}

std::string isoTime(int64_t unixSeconds) { return formatUtc(unixSeconds, "%Y-%m-%dT%H:%M:%SZ"); }
std::string russianDate(int64_t unixSeconds) { return formatUtc(unixSeconds, "%d.%m.%Y"); }
std::string englishDate(int64_t unixSeconds) { return formatUtc(unixSeconds, "%Y-%m-%d"); }

}  // namespace nk::scores
