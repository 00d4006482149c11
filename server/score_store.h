#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace nk::scores {

// Times are whole seconds since 1970 (UTC); texts are UTF-8.
struct NewScore {
  std::string name;
  int32_t score = 0;
  std::string player;
  int64_t receivedAt = 0;
  std::string address;  // the client's keyed hash; empty for imported scores
};

struct StoredScore {
  std::string name;
  int32_t score = 0;
  int64_t receivedAt = 0;
  int64_t id = 0;

  bool operator==(const StoredScore&) const = default;
};

// A score as the operator sees it.
struct ListedScore {
  int64_t id = 0;
  int64_t receivedAt = 0;
  std::string name;
  int32_t score = 0;
  std::string address;
};

// Where the next page of a best-first list starts: after this row.
struct After {
  int32_t score = 0;
  int64_t receivedAt = 0;
  int64_t id = 0;
};

enum class TokenVerdict { Accepted, Unknown, Used, Expired, OverDailyCap };

// The database could not do what was asked; nothing was changed.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where the scores and the one-time tokens live. Every method may run on many threads at once
// and throws StoreError when the database fails. Several servers may share one database, so
// nothing is kept in the process. Hidden scores are kept but never listed as best.
class ScoreStore {
 public:
  virtual ~ScoreStore() = default;

  // Remembers a fresh token, usable once until expiresAt.
  virtual void addToken(const std::string& token, int64_t expiresAt) = 0;
  // In one transaction: uses the token up when it is known, unused and still valid at
  // score.receivedAt, and stores the score, unless its address already has `perDay` scores
  // (hidden ones too) in the 24 hours before (0: no cap). Accepted means both are committed;
  // anything else changed nothing.
  virtual TokenVerdict addScore(const std::string& token, const NewScore& score, int perDay) = 0;
  // The best `limit` shown scores received at `since` or later, best first, the earlier of equals
  // first (then the one stored first); after a row when given.
  virtual std::vector<StoredScore> best(int64_t since, int limit, const std::optional<After>& after = {}) = 0;
  // Drops the tokens whose time ran out before `now`.
  virtual void forgetExpiredTokens(int64_t now) = 0;
  // Throws unless a write commits.
  virtual void checkWrite(int64_t now) = 0;

  // The operator's side. The newest scores first, shown or hidden ones.
  virtual std::vector<ListedScore> newest(int limit, bool hidden) = 0;
  // The ids of those given that are not stored.
  virtual std::vector<int64_t> setHidden(const std::vector<int64_t>& ids, bool hidden) = 0;
  virtual std::vector<int64_t> remove(const std::vector<int64_t>& ids) = 0;
  // How many scores it hid.
  virtual int64_t hideAddress(const std::string& hash) = 0;
  // Every shown score, oldest first.
  virtual void exportScores(const std::function<void(const NewScore&)>& row) = 0;
  // Stores every score `next` gives until it gives nothing, in one transaction; what `next`
  // throws rolls all of them back. How many.
  virtual int64_t importScores(const std::function<std::optional<NewScore>()>& next) = 0;
};

// The schema version this server writes; a store refuses to open a database of a newer one.
inline constexpr int kSchemaVersion = 2;

// "sqlite:PATH" (PATH may be a SQLite "file:" URI) or "postgresql://..." / "postgres://...":
// connects, and creates or upgrades the schema.
std::unique_ptr<ScoreStore> openScoreStore(const std::string& location);

std::unique_ptr<ScoreStore> openSqliteStore(const std::string& path);
std::unique_ptr<ScoreStore> openPostgresStore(const std::string& connection);

}  // namespace nk::scores
