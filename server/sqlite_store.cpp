// The embedded store: one SQLite file in WAL mode, every commit synced before it counts; one
// writer, and a few readers beside it, which WAL lets read while the writer writes.
#include <sqlite3.h>

#include <mutex>
#include <optional>

#include "server/connection_pool.h"
#include "server/score_store.h"
#include "server/store_schema.h"

namespace nk::scores {
namespace {

// A connection waits up to 3 seconds for a lock held by another connection or process before a
// step fails.
constexpr int kBusyMilliseconds = 3000;
// Size of the reader pool and how long a request waits for a free reader.
constexpr size_t kReaders = 4;
constexpr auto kReaderWait = std::chrono::seconds(3);

// sqlite3_close_v2 defers the actual close until every statement of the connection is finalized.
struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

// The message carries SQLite's latest error on that connection.
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
  throw StoreError("sqlite: " + what + ": " + sqlite3_errmsg(db));
}

// One prepared statement with its values bound to $1, $2, ... in order.
class Statement {
 public:
  // If prepare fails, the exception comes before statement_ owns anything. The fold expression
  // binds the values in order to the parameters named $1, $2 and so on.
  template <typename... Values>
  Statement(sqlite3* db, const std::string& sql, const Values&... values) : db_(db) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) fail(db, "prepare");
    statement_.reset(s);
    int index = 0;
    (bind(++index, values), ...);
  }

  // True while there is a row to read.
  bool step() {
    const int result = sqlite3_step(statement_.get());
    // Anything but a row or the end, such as a busy timeout or a constraint failure, becomes
    // StoreError.
    if (result != SQLITE_ROW && result != SQLITE_DONE) fail(db_, "step");
    return result == SQLITE_ROW;
  }
  // Runs it again with new values, as import does a million times.
  template <typename... Values>
  void again(const Values&... values) {
    // The reset keeps the old bindings, but every parameter is bound again anyway. The step result
    // is ignored, since inserts give no rows.
    sqlite3_reset(statement_.get());
    int index = 0;
    (bind(++index, values), ...);
    step();
  }
  int64_t integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }
  bool isNull(int column) const { return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL; }
  std::string text(int column) const {
    // A NULL column gives an empty string. column_bytes is called after column_text, so it counts
    // the UTF-8 text just produced, embedded NULs included.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return bytes != nullptr
               ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement_.get(), column)))
               : std::string();
  }

 private:
  int slot(int number) {
    // Looked up by name. 0 means the SQL has no such parameter, which would otherwise leave it
    // NULL.
    const int index = sqlite3_bind_parameter_index(statement_.get(), ("$" + std::to_string(number)).c_str());
    if (index == 0) throw StoreError("sqlite: no parameter $" + std::to_string(number));
    return index;
  }
  void bind(int number, int64_t value) { check(sqlite3_bind_int64(statement_.get(), slot(number), value)); }
  void bind(int number, int32_t value) { bind(number, int64_t{value}); }
  void bind(int number, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may go away right after binding.
    check(sqlite3_bind_text(statement_.get(), slot(number), value.data(), static_cast<int>(value.size()),
                            SQLITE_TRANSIENT));
  }
  void check(int result) {
    if (result != SQLITE_OK) fail(db_, "bind");
  }

  sqlite3* db_;
  std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement_;
};

void execute(sqlite3* db, const std::string& sql) {
  // Only the first 40 characters of the SQL go into the error message.
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(db, sql.substr(0, 40));
}

// Rolls back unless committed.
class Transaction {
 public:
  // If begin fails, the constructor throws and no rollback is attempted.
  Transaction(sqlite3* db, const char* begin) : db_(db) { execute(db, begin); }
  ~Transaction() {
    // commit clears db_, so only an uncommitted transaction rolls back. If COMMIT itself throws,
    // db_ is still set and the rollback runs. Errors from the rollback are ignored.
    if (db_ != nullptr) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit() {
    execute(db_, "COMMIT");
    db_ = nullptr;
  }

 private:
  sqlite3* db_;
};

// With NOMUTEX, SQLite does not serialize a connection, so each one must be used by one thread at
// a time. Writers keep to that under writeLock_ and readers through pool leases. A handle returned
// on failure is owned by db and closed.
Db openDb(const std::string& path) {
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  const int result = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  Db db(raw);
  if (result != SQLITE_OK) {
    throw StoreError("sqlite: cannot open " + path + ": " +
                     (raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(result)));
  }
  sqlite3_busy_timeout(db.get(), kBusyMilliseconds);
  sqlite3_extended_result_codes(db.get(), 1);
  return db;
}

// 0 when the schema_version table is missing or empty: a new database.
int schemaVersion(sqlite3* db) {
  Statement table(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'");
  if (!table.step() || table.integer(0) == 0) return 0;
  Statement version(db, "SELECT coalesce(max(version), 0) FROM schema_version");
  return version.step() ? static_cast<int>(version.integer(0)) : 0;
}

class SqliteStore final : public ScoreStore {
 public:
  // writer_ and tokenWriter_ are separate connections to the same file, so each can have its own
  // synchronous setting. Readers are further connections opened with the same path.
  explicit SqliteStore(const std::string& path)
      : writer_(openDb(path)),
        tokenWriter_(openDb(path)),
        readers_(
            kReaders, kReaderWait, [path] { return openDb(path); }, [](const Db&) { return true; }) {
    const bool readOnly = sqlite3_db_readonly(writer_.get(), "main") == 1;
    // A read-only database keeps the journal it has; it can still show the scores.
    if (!readOnly) {
      // WAL is a property of the file, set once through the writer. synchronous is per connection,
      // so each writer gets its own.
      execute(writer_.get(), "PRAGMA journal_mode = WAL");
      execute(writer_.get(), "PRAGMA synchronous = FULL");
      // A token is no score: one lost to a power cut only turns its report away, unacknowledged.
      // So tokens are not synced on their own; the next score's commit syncs them with it.
      execute(tokenWriter_.get(), "PRAGMA synchronous = NORMAL");
    }
    migrate();
  }

  void addToken(const std::string& token, int64_t expiresAt) override {
    // Held even on the token connection, since SQLite allows one writer per file. This keeps the
    // two connections from waiting on each other's locks.
    std::lock_guard guard(writeLock_);
    Statement(tokenWriter_.get(), sql::kAddToken, token, expiresAt).step();
  }

  TokenVerdict addScore(const std::string& token, const NewScore& score, int perDay) override {
    std::lock_guard guard(writeLock_);
    sqlite3* db = writer_.get();
    // IMMEDIATE takes the write lock at once, so another process cannot write between the token
    // check, the daily count and the insert.
    Transaction transaction(db, "BEGIN IMMEDIATE");
    Statement(db, sql::kUseToken, token, score.receivedAt).step();
    // Exactly one changed row means the token was spent. Every early return leaves the transaction
    // uncommitted, so an over-cap report rolls back the token's use as well.
    if (sqlite3_changes(db) != 1) return whyRefused(token);
    // No cap when perDay is 0 or the score has no address, as with imported ones.
    if (perDay > 0 && !score.address.empty()) {
      // Counts from 86400 seconds before this score's receive time.
      Statement recent(db, sql::kRecentFromAddress, score.address, score.receivedAt - 24 * 3600);
      if (recent.step() && recent.integer(0) >= perDay) return TokenVerdict::OverDailyCap;
    }
    Statement(db, sql::kAddScore, score.name, score.score, score.player, score.receivedAt, score.address)
        .step();
    transaction.commit();
    return TokenVerdict::Accepted;
  }

  std::vector<StoredScore> best(int64_t since, int limit, const std::optional<After>& after) override {
    const auto lease = readers_.take();
    // INT64_MIN marks the all-time list. limit is always $1, and since, then the After fields,
    // follow in the order sql::best numbers them.
    const bool week = since != INT64_MIN;
    // The week's first page from the receive-time index: however many older scores rank above
    // this week's, none of them is read.
    const std::string text = sql::best(week, after.has_value(), week && !after ? "scores_week" : "");
    const auto rows = [&](const auto&... values) {
      return bestRows(Statement(lease.get(), text, int64_t{limit}, values...));
    };
    if (week && after) return rows(since, after->score, after->receivedAt, after->id);
    if (week) return rows(since);
    if (after) return rows(after->score, after->receivedAt, after->id);
    return rows();
  }

  void forgetExpiredTokens(int64_t now) override {
    std::lock_guard guard(writeLock_);
    Statement(tokenWriter_.get(), sql::kForgetTokens, now).step();
  }

  void checkWrite(int64_t now) override {
    std::lock_guard guard(writeLock_);
    // Goes through writer_ with full sync, the same path a score takes, so health reflects score
    // writes.
    Statement(writer_.get(), sql::kCheckWrite, now).step();
  }

  std::vector<ListedScore> newest(int limit, bool hidden) override {
    const auto lease = readers_.take();
    // hidden binds as 0 or 1. Columns are read as id, receivedAt, name, score, address.
    Statement rows(lease.get(), sql::kNewest, int64_t{hidden}, int64_t{limit});
    std::vector<ListedScore> out;
    while (rows.step()) {
      out.push_back({rows.integer(0), rows.integer(1), rows.text(2), static_cast<int32_t>(rows.integer(3)),
                     rows.text(4)});
    }
    return out;
  }

  std::vector<int64_t> setHidden(const std::vector<int64_t>& ids, bool hidden) override {
    return eachId(
        ids, [&](sqlite3* db, int64_t id) { Statement(db, sql::kSetHidden, id, int64_t{hidden}).step(); });
  }

  std::vector<int64_t> remove(const std::vector<int64_t>& ids) override {
    return eachId(ids, [&](sqlite3* db, int64_t id) { Statement(db, sql::kRemove, id).step(); });
  }

  int64_t hideAddress(const std::string& hash) override {
    std::lock_guard guard(writeLock_);
    Statement(writer_.get(), sql::kHideAddress, hash).step();
    // The count of rows the hiding statement changed.
    return sqlite3_changes(writer_.get());
  }

  void exportScores(const std::function<void(const NewScore&)>& row) override {
    const auto lease = readers_.take();
    Statement rows(lease.get(), sql::kExport);
    while (rows.step())
      row({rows.text(0), static_cast<int32_t>(rows.integer(1)), rows.text(3), rows.integer(2), ""});
  }

  int64_t importScores(const std::function<std::optional<NewScore>()>& next) override {
    std::lock_guard guard(writeLock_);
    sqlite3* db = writer_.get();
    // Room for the indexes of a million rows in memory while they are built up, not on disk.
    execute(db, "PRAGMA cache_size = -262144");
    struct Restore {
      sqlite3* db;
      ~Restore() { sqlite3_exec(db, "PRAGMA cache_size = -2000", nullptr, nullptr, nullptr); }
    } restore{db};
    Transaction transaction(db, "BEGIN IMMEDIATE");
    // Prepared with the first row's values, then reset and rebound for every later row.
    std::optional<Statement> insert;
    int64_t count = 0;
    // count rises only after a row is stored, so three rows give 3. An exception from next or a
    // step leaves the transaction to roll back.
    for (std::optional<NewScore> s = next(); s; s = next(), ++count) {
      if (!insert) {
        insert.emplace(db, sql::kAddScore, s->name, s->score, s->player, s->receivedAt, s->address);
        insert->step();
      } else {
        insert->again(s->name, s->score, s->player, s->receivedAt, s->address);
      }
    }
    transaction.commit();
    return count;
  }

 private:
  // Runs the change on each id in one transaction; the ids it touched nothing for.
  template <typename Change>
  std::vector<int64_t> eachId(const std::vector<int64_t>& ids, const Change& change) {
    std::lock_guard guard(writeLock_);
    sqlite3* db = writer_.get();
    // One transaction for all ids. An id whose statement changed no row goes into missing.
    Transaction transaction(db, "BEGIN IMMEDIATE");
    std::vector<int64_t> missing;
    for (int64_t id : ids) {
      change(db, id);
      if (sqlite3_changes(db) == 0) missing.push_back(id);
    }
    transaction.commit();
    return missing;
  }

  static std::vector<StoredScore> bestRows(Statement rows) {
    std::vector<StoredScore> out;
    while (rows.step())
      out.push_back({rows.text(1), static_cast<int32_t>(rows.integer(2)), rows.integer(3), rows.integer(0)});
    return out;
  }

  TokenVerdict whyRefused(const std::string& token) {
    // Runs on writer_ inside addScore's open transaction. No row means Unknown, a NULL first
    // column Expired, and anything else Used.
    Statement row(writer_.get(), sql::kTokenState, token);
    if (!row.step()) return TokenVerdict::Unknown;
    return row.isNull(0) ? TokenVerdict::Expired : TokenVerdict::Used;
  }

  void migrate() {
    sqlite3* db = writer_.get();
    // A quick check outside any transaction. The version is read again under the write lock,
    // because another server may have migrated in between.
    if (checkedSchemaVersion(schemaVersion(db)) == kSchemaVersion) return;
    Transaction transaction(db, "BEGIN IMMEDIATE");
    const int from = checkedSchemaVersion(schemaVersion(db));  // another server may have been first
    execute(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    for (int version = from + 1; version <= kSchemaVersion; ++version) {
      // kSqliteMigrations[v - 1] brings a database to version v, so a database at version 1 runs
      // only index 1.
      execute(db, std::string(kSqliteMigrations[static_cast<size_t>(version - 1)]));
    }
    // The table ends up with a single row holding kSchemaVersion.
    execute(db, "DELETE FROM schema_version");
    Statement(db, "INSERT INTO schema_version (version) VALUES ($1)", int64_t{kSchemaVersion}).step();
    transaction.commit();
  }

  Db writer_, tokenWriter_;
  std::mutex writeLock_;  // one writer at a time, whichever connection it writes on
  ConnectionPool<Db> readers_;
};

}  // namespace

std::unique_ptr<ScoreStore> openSqliteStore(const std::string& path) {
  return std::make_unique<SqliteStore>(path);
}

}  // namespace nk::scores
