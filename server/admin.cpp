/*
 * Carries out one admin command against the score store: listing, hiding, unhiding or deleting
 * scores by id, hiding by address, and exporting to or importing from CSV. runAdmin opens the
 * store and hands the command to carryOut, which returns whether it succeeded. runAdmin turns that
 * result into exit status 0 or 1. A StoreError raised anywhere on the way also becomes status 1,
 * with its message on err.
 */
#include "server/admin.h"

#include <fstream>

#include "server/ranking.h"
#include "server/score_store.h"
#include "server/scores_csv.h"

namespace nk::scores {
namespace {

using Action = AdminCommand::Action;

// The ids not stored, on err; whether there were none.
bool allFound(const std::vector<int64_t>& missing, std::ostream& err) {
  // Every missing id is reported, not just the first, before the result is decided.
  for (int64_t id : missing) err << "nokturo-scores: no score " << id << "\n";
  return missing.empty();
}

bool exportTo(ScoreStore& store, const std::string& file, std::ostream& out, std::ostream& err) {
  // Written beside the file and renamed over it when whole, so that a failed export leaves the
  // last good one.
  const std::string part = file + ".part";
  std::ofstream csv(part, std::ios::binary | std::ios::trunc);
  if (!csv) {
    err << "nokturo-scores: cannot write " << part << "\n";
    return false;
  }
  csv << kCsvHeader << "\n";
  int64_t count = 0;
  store.exportScores([&](const NewScore& score) {
    writeCsvRow(csv, score);
    ++count;
  });
  csv.close();
  // The stream is checked after close so that a failed flush counts too. On any failure the .part
  // file stays where it is and the earlier export is left untouched.
  if (!csv || std::rename(part.c_str(), file.c_str()) != 0) {
    err << "nokturo-scores: cannot write " << file << "\n";
    return false;
  }
  out << count << " scores written to " << file << "\n";
  return true;
}

bool importFrom(ScoreStore& store, const std::string& file, int32_t maxScore, std::ostream& out,
                std::ostream& err) {
  std::ifstream csv(file, std::ios::binary);
  if (!csv) {
    err << "nokturo-scores: cannot read " << file << "\n";
    return false;
  }
  try {
    // A CsvError from the reader, even one thrown in the middle of importScores, lands in the
    // catch below.
    CsvReader reader(csv, maxScore);
    const int64_t count = store.importScores([&] { return reader.next(); });
    out << count << " scores imported from " << file << "\n";
    return true;
  } catch (const CsvError& e) {
    err << "nokturo-scores: " << file << ", " << e.what() << "; nothing imported\n";
    return false;
  }
}

bool carryOut(const AdminCommand& command, ScoreStore& store, int32_t maxScore, std::ostream& out,
              std::ostream& err) {
  switch (command.action) {
    case Action::List:
      for (const ListedScore& s : store.newest(command.limit, command.hidden)) {
        out << s.id << "\t" << isoTime(s.receivedAt) << "\t" << s.name << "\t" << s.score << "\t" << s.address
            << "\n";
      }
      return true;
    case Action::Hide:
    // Hide and Unhide share one call; the flag is true only for Hide.
    case Action::Unhide: return allFound(store.setHidden(command.ids, command.action == Action::Hide), err);
    case Action::Delete: return allFound(store.remove(command.ids), err);
    case Action::HideAddress: out << store.hideAddress(command.argument) << " scores hidden\n"; return true;
    case Action::Export: return exportTo(store, command.argument, out, err);
    case Action::Import: return importFrom(store, command.argument, maxScore, out, err);
  }
  // Reached only for an action value outside the cases above.
  return false;
}

}  // namespace

int runAdmin(const AdminCommand& command, int32_t maxScore, std::ostream& out, std::ostream& err) {
  try {
    const auto store = openScoreStore(command.database);
    return carryOut(command, *store, maxScore, out, err) ? 0 : 1;
  } catch (const StoreError& e) {
    err << "nokturo-scores: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace nk::scores
