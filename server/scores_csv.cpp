/*
 * Writes and reads the scores CSV used for export and import. writeCsvRow quotes only the fields
 * that need it. CsvReader checks the header line in its constructor. next then takes one non-blank
 * line at a time, splits it with fields, and checks the names, the score and the time, throwing
 * CsvError with the line number at the first bad one. parseIsoTime accepts a time only when
 * formatting it back gives the same text.
 */
#include "server/scores_csv.h"

#include <charconv>
#include <ctime>
#include <vector>

#include "codec/cp1251.h"
#include "server/ranking.h"
#include "server/report.h"

namespace nk::scores {
namespace {

// A longer line is refused before it is split.
constexpr size_t kMaxLine = 4096;

// Bare unless the text holds a comma, quote, CR or LF. Then it is wrapped in quotes with each
// quote doubled: a"b,c becomes "a""b,c".
void writeField(std::ostream& out, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out << text;
    return;
  }
  out << '"';
  for (char c : text) out << (c == '"' ? "\"\"" : std::string(1, c));
  out << '"';
}

// One record's fields, or nothing when the line is not whole CSV. Quoted fields may not span
// lines: no name holds a line break.
std::optional<std::vector<std::string>> fields(std::string_view line) {
  // Starts with one empty field, so "a," gives two fields. A quote opens quoting only at the start
  // of a field; elsewhere it is kept as text, so ab"c stays ab"c.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        out.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        out.back() += '"';
        ++i;
      } else {
        quoted = false;
        // After a closing quote, only a comma or the end of the line may follow: "x"y is refused.
        if (i + 1 < line.size() && line[i + 1] != ',') return std::nullopt;
      }
    } else if (c == ',') {
      out.emplace_back();
    } else if (c == '"' && out.back().empty()) {
      quoted = true;
    } else {
      out.back() += c;
    }
  }
  // A quote left open at the end of the line makes the record incomplete.
  if (quoted) return std::nullopt;
  return out;
}

// The name as the server keeps it (UTF-8), or nothing when the game could not have typed it.
std::optional<std::string> gameName(const std::string& utf8, bool mayBeEmpty) {
  // A round trip through CP1251 rejects characters that CP1251 cannot hold. nameProblem then
  // applies the report's rules, and only the player may be empty.
  const std::string cp1251 = utf8ToCp1251(utf8);
  if (cp1251ToUtf8(cp1251) != utf8 || nameProblem(cp1251, mayBeEmpty, "name")) return std::nullopt;
  return utf8;
}

}  // namespace

std::optional<int64_t> parseIsoTime(std::string_view text) {
  std::tm parts{};
  const std::string copy(text);
  // The length must be exactly 20, because strptime may accept fields of fewer digits. timegm
  // reads the parts as UTC.
  const char* end = strptime(copy.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  if (end == nullptr || *end != '\0' || copy.size() != 20) return std::nullopt;
  const int64_t seconds = timegm(&parts);
  // What it read must be what it names: no 31 February.
  if (isoTime(seconds) != copy) return std::nullopt;
  return seconds;
}

// Columns follow kCsvHeader. The address hash is never written, so scores read back from the file
// carry an empty one.
void writeCsvRow(std::ostream& out, const NewScore& score) {
  writeField(out, score.name);
  out << ',' << score.score << ',' << isoTime(score.receivedAt) << ',';
  writeField(out, score.player);
  out << '\n';
}

CsvReader::CsvReader(std::istream& in, int32_t maxScore) : in_(in), maxScore_(maxScore) {
  std::string header;
  std::getline(in_, header);
  if (header.starts_with("\xEF\xBB\xBF")) header.erase(0, 3);  // a byte order mark from a spreadsheet
  // Drops the CR of CRLF files so the header comparison still matches.
  if (!header.empty() && header.back() == '\r') header.pop_back();
  if (header != kCsvHeader) fail(std::string("the first line must be ") + kCsvHeader);
}

void CsvReader::fail(const std::string& why) const {
  throw CsvError("line " + std::to_string(line_) + ": " + why);
}

// Blank lines are skipped but still counted, so error line numbers match the file. The length is
// checked before the CR is dropped.
std::optional<NewScore> CsvReader::next() {
  std::string line;
  do {
    if (!std::getline(in_, line)) return std::nullopt;
    ++line_;
    if (line.size() > kMaxLine) fail("longer than 4096 bytes");
    if (!line.empty() && line.back() == '\r') line.pop_back();
  } while (line.empty());
  const auto parts = fields(line);
  if (!parts || parts->size() != 4) fail("not four fields: name,score,received_at,player");
  const auto name = gameName((*parts)[0], false), player = gameName((*parts)[3], true);
  if (!name) fail("the name is not one the game can type");
  if (!player) fail("the player is not one the game can type");
  int32_t score = 0;
  const std::string& digits = (*parts)[1];
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), score);
  // from_chars would take a minus sign, so negatives are refused by the range check. 2365 passes,
  // while 2366 fails the multiple-of-5 rule.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || score < 0 ||
      score > maxScore_ || score % 5 != 0)
    fail("the score is not a multiple of 5 from 0 to " + std::to_string(maxScore_));
  const auto at = parseIsoTime((*parts)[2]);
  if (!at) fail("the time is not like 2026-12-11T13:50:35Z");
  // The empty address marks an imported score, which the store's daily cap never counts.
  return NewScore{*name, score, *player, *at, ""};
}

}  // namespace nk::scores
