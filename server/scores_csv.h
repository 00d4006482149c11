#pragma once
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "server/score_store.h"

namespace nk::scores {

// The scores as CSV, for backups and for moving between databases:
//   name,score,received_at,player
//   Зед,2365,2026-12-11T13:50:35Z,Вор
// Fields with a comma, a quote or a line break are quoted, quotes doubled (RFC 4180).
inline constexpr const char* kCsvHeader = "name,score,received_at,player";

void writeCsvRow(std::ostream& out, const NewScore& score);

// A bad file: where and why.
class CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the rows one by one, each checked as a report is: the names as the game's edits allow
// them, the score a multiple of 5 from 0 to maxScore, the time in ISO 8601 UTC.
class CsvReader {
 public:
  // Throws CsvError unless the first line is the header.
  CsvReader(std::istream& in, int32_t maxScore);
  // The next score, or nothing at the end; throws CsvError for a bad line.
  std::optional<NewScore> next();

 private:
  [[noreturn]] void fail(const std::string& why) const;

  std::istream& in_;
  const int32_t maxScore_;
  int64_t line_ = 1;
};

// "2026-12-11T13:50:35Z" as seconds since 1970, or nothing.
std::optional<int64_t> parseIsoTime(std::string_view text);

}  // namespace nk::scores
