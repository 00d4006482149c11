/*
 * Checks a stored schema version against this server's, builds the best-scores query for either
 * store, and picks the store from the location's prefix.
 */
#include "server/score_store.h"
#include "server/store_schema.h"

namespace nk::scores {

int checkedSchemaVersion(int found) {
  // Equal or older versions are returned unchanged; only a newer one throws.
  if (found > kSchemaVersion) {
    throw StoreError("the database has schema version " + std::to_string(found) +
                     ", newer than this server's " + std::to_string(kSchemaVersion));
  }
  return found;
}

std::string sql::best(bool since, bool after, std::string_view weekIndex) {
  // $1 is always the limit and the rest count up from $2 in the order since, score, time, id: with
  // both set, since is $2 and score, time, id are $3 to $5.
  int next = 1;
  const auto parameter = [&next] { return "$" + std::to_string(++next); };
  std::string where = " WHERE hidden = 0";
  if (since) where += " AND received_at >= " + parameter();
  if (after) {
    // score <= S lets the best-first index find the place; the ties before the row are left out.
    const std::string score = parameter(), time = parameter(), id = parameter();
    where += " AND score <= " + score + " AND NOT (score = " + score + " AND (received_at < " + time +
             " OR (received_at = " + time + " AND id <= " + id + ")))";
  }
  const std::string order = " ORDER BY score DESC, received_at, id LIMIT $1";
  if (weekIndex.empty()) return "SELECT id, name, score, received_at FROM scores" + where + order;
  // The inner query is forced onto the named index; the outer ORDER BY is repeated because the
  // join gives no order of its own.
  return "SELECT s.id, s.name, s.score, s.received_at FROM scores s JOIN (SELECT id FROM scores INDEXED BY " +
         std::string(weekIndex) + where + order +
         ") chosen ON chosen.id = s.id ORDER BY s.score DESC, s.received_at, s.id";
}

std::unique_ptr<ScoreStore> openScoreStore(const std::string& location) {
  constexpr std::string_view kSqlite = "sqlite:";
  if (location.starts_with(kSqlite)) return openSqliteStore(location.substr(kSqlite.size()));
  if (location.starts_with("postgresql://") || location.starts_with("postgres://"))
    return openPostgresStore(location);
  throw StoreError("unknown database \"" + location + "\": use sqlite:PATH or postgresql://...");
}

}  // namespace nk::scores
