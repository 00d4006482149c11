// The shared store: PostgreSQL through libpq, a few connections per server process, every
// statement parameterised, and no wait without an end: connecting, answering and getting a
// connection from the pool are all bounded in time.
#include <libpq-fe.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>

#include "server/connection_pool.h"
#include "server/score_store.h"
#include "server/store_schema.h"

namespace nk::scores {
namespace {

constexpr size_t kMaxConnections = 8;
constexpr auto kPoolWait = std::chrono::seconds(3);
// A statement the database has not answered in this time is given up with its connection; the
// database gives up on its own side a little sooner.
constexpr auto kAnswerTime = std::chrono::seconds(6);
// The operator's import: as long as a big table takes.
constexpr auto kBulkTime = std::chrono::hours(1);
// A report is acknowledged only once it is on disk, whatever the database's default; a lock
// held elsewhere or a stuck statement gives an error instead of a request that never ends.
constexpr const char* kSessionSettings =
    "SET synchronous_commit = on; SET client_encoding = 'UTF8'; SET lock_timeout = '3s';"
    "SET statement_timeout = '5s'";
// Unless the connection string says otherwise: a silent or vanished host is noticed.
constexpr const char* kConnectDefaults[][2] = {{"connect_timeout", "5"},      {"tcp_user_timeout", "10000"},
                                               {"keepalives", "1"},           {"keepalives_idle", "30"},
                                               {"keepalives_interval", "10"}, {"keepalives_count", "3"}};
// Keeps two servers from creating or upgrading the schema at the same time.
constexpr const char* kSchemaLock = "SELECT pg_advisory_lock(7400100001)";
constexpr const char* kSchemaUnlock = "SELECT pg_advisory_unlock(7400100001)";
// One address's reports one at a time, so that its daily cap holds across servers.
constexpr const char* kAddressLock = "SELECT pg_advisory_xact_lock(7401, hashtext($1))";

struct ConnectionCloser {
  void operator()(PGconn* c) const { PQfinish(c); }
};
struct ResultClearer {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Connection = std::unique_ptr<PGconn, ConnectionCloser>;
using ResultPtr = std::unique_ptr<PGresult, ResultClearer>;

std::string oneLine(std::string message) {
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  for (char& c : message) c = c == '\n' ? ' ' : c;
  return message;
}

[[noreturn]] void fail(PGconn* c) { throw StoreError("postgresql: " + oneLine(PQerrorMessage(c))); }

// Waits until the connection has a whole answer, or shuts it when none comes in time: the
// pool then drops it, and nothing else waits on it either.
void awaitAnswer(PGconn* c, std::chrono::steady_clock::time_point deadline, std::chrono::seconds answerTime) {
  while (PQisBusy(c) == 1) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{PQsocket(c), POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0) {
      shutdown(PQsocket(c), SHUT_RDWR);
      throw StoreError("postgresql: no answer within " + std::to_string(answerTime.count()) + " s");
    }
    if (PQconsumeInput(c) == 0) fail(c);
  }
}

// The rows of one statement (of several, the last); throws StoreError when it failed.
class Result {
 public:
  Result(PGconn* c, const std::string& sql, const std::vector<std::string>& values = {},
         std::chrono::seconds answerTime = kAnswerTime) {
    std::vector<const char*> texts;
    for (const std::string& v : values) texts.push_back(v.c_str());
    const int sent = values.empty() ? PQsendQuery(c, sql.c_str())
                                    : PQsendQueryParams(c, sql.c_str(), static_cast<int>(texts.size()),
                                                        nullptr, texts.data(), nullptr, nullptr, 0);
    if (sent == 0) fail(c);
    const auto deadline = std::chrono::steady_clock::now() + answerTime;
    ResultPtr error;
    for (;;) {
      awaitAnswer(c, deadline, answerTime);
      ResultPtr next(PQgetResult(c));
      if (!next) break;
      const ExecStatusType status = PQresultStatus(next.get());
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        if (!error) error = std::move(next);
      } else {
        result_ = std::move(next);
      }
    }
    if (error) throw StoreError("postgresql: " + oneLine(PQresultErrorMessage(error.get())));
  }
  int rows() const { return PQntuples(result_.get()); }
  bool isNull(int row, int column) const { return PQgetisnull(result_.get(), row, column) == 1; }
  std::string text(int row, int column) const { return PQgetvalue(result_.get(), row, column); }
  int64_t integer(int row, int column) const { return std::stoll(text(row, column)); }
  // Rows an UPDATE or DELETE touched.
  int64_t touched() const { return std::stoll("0" + std::string(PQcmdTuples(result_.get()))); }

 private:
  ResultPtr result_;
};

// Runs a statement whose rows nobody reads.
void execute(PGconn* c, const std::string& sql, const std::vector<std::string>& values = {},
             std::chrono::seconds answerTime = kAnswerTime) {
  const Result done(c, sql, values, answerTime);
}

// Rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(PGconn* c) : connection_(c) { execute(c, "BEGIN"); }
  ~Transaction() {
    if (connection_ == nullptr) return;
    try {
      execute(connection_, "ROLLBACK");
    } catch (const StoreError&) {
      // A broken connection is dropped by the pool; the database rolls back on its own.
    }
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit() {
    execute(connection_, "COMMIT");
    connection_ = nullptr;
  }

 private:
  PGconn* connection_;
};

Connection connect(const std::string& conninfo) {
  std::vector<const char*> keys, values;
  for (const auto& [key, value] : kConnectDefaults) {
    keys.push_back(key);
    values.push_back(value);
  }
  // Last, so that what the connection string says wins over the defaults.
  keys.push_back("dbname");
  values.push_back(conninfo.c_str());
  keys.push_back(nullptr);
  values.push_back(nullptr);
  Connection c(PQconnectdbParams(keys.data(), values.data(), 1));
  if (!c) throw StoreError("postgresql: out of memory");
  if (PQstatus(c.get()) != CONNECTION_OK) fail(c.get());
  execute(c.get(), kSessionSettings);
  return c;
}

int schemaVersion(PGconn* c) {
  if (Result(c, "SELECT to_regclass('schema_version')").isNull(0, 0)) return 0;
  const Result version(c, "SELECT coalesce(max(version), 0) FROM schema_version");
  return static_cast<int>(version.integer(0, 0));
}

// Reads the results of a COPY to their end; whether all of them succeeded.
bool drain(PGconn* c) {
  bool succeeded = true;
  for (ResultPtr r(PQgetResult(c)); r; r.reset(PQgetResult(c)))
    succeeded = succeeded && PQresultStatus(r.get()) == PGRES_COMMAND_OK;
  return succeeded;
}

// A CSV field for COPY, always quoted.
void appendQuoted(std::string& out, const std::string& text) {
  out += '"';
  for (char ch : text) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  out += '"';
}

class PostgresStore final : public ScoreStore {
 public:
  explicit PostgresStore(const std::string& conninfo)
      : pool_(
            kMaxConnections, kPoolWait, [conninfo] { return connect(conninfo); },
            [](const Connection& c) {
              return PQstatus(c.get()) == CONNECTION_OK && PQtransactionStatus(c.get()) == PQTRANS_IDLE;
            }) {
    const auto lease = pool_.take();
    migrate(lease.get());
  }

  void addToken(const std::string& token, int64_t expiresAt) override {
    const auto lease = pool_.take();
    execute(lease.get(), sql::kAddToken, {token, std::to_string(expiresAt)});
  }

  TokenVerdict addScore(const std::string& token, const NewScore& score, int perDay) override {
    const auto lease = pool_.take();
    PGconn* c = lease.get();
    Transaction transaction(c);
    const std::string at = std::to_string(score.receivedAt);
    if (Result(c, sql::kUseToken, {token, at}).touched() != 1) return whyRefused(c, token);
    if (perDay > 0 && !score.address.empty()) {
      execute(c, kAddressLock, {score.address});
      const Result recent(c, sql::kRecentFromAddress,
                          {score.address, std::to_string(score.receivedAt - 24 * 3600)});
      if (recent.integer(0, 0) >= perDay) return TokenVerdict::OverDailyCap;
    }
    execute(c, sql::kAddScore, {score.name, std::to_string(score.score), score.player, at, score.address});
    transaction.commit();
    return TokenVerdict::Accepted;
  }

  std::vector<StoredScore> best(int64_t since, int limit, const std::optional<After>& after) override {
    const auto lease = pool_.take();
    const bool week = since != INT64_MIN;
    std::vector<std::string> values{std::to_string(limit)};
    if (week) values.push_back(std::to_string(since));
    if (after) {
      values.insert(values.end(), {std::to_string(after->score), std::to_string(after->receivedAt),
                                   std::to_string(after->id)});
    }
    const Result rows(lease.get(), sql::best(week, after.has_value()), values);
    std::vector<StoredScore> out;
    for (int row = 0; row < rows.rows(); ++row) {
      out.push_back({rows.text(row, 1), static_cast<int32_t>(rows.integer(row, 2)), rows.integer(row, 3),
                     rows.integer(row, 0)});
    }
    return out;
  }

  void forgetExpiredTokens(int64_t now) override {
    const auto lease = pool_.take();
    execute(lease.get(), sql::kForgetTokens, {std::to_string(now)});
  }

  void checkWrite(int64_t now) override {
    const auto lease = pool_.take();
    execute(lease.get(), sql::kCheckWrite, {std::to_string(now)});
  }

  std::vector<ListedScore> newest(int limit, bool hidden) override {
    const auto lease = pool_.take();
    const Result rows(lease.get(), sql::kNewest, {hidden ? "1" : "0", std::to_string(limit)});
    std::vector<ListedScore> out;
    for (int row = 0; row < rows.rows(); ++row) {
      out.push_back({rows.integer(row, 0), rows.integer(row, 1), rows.text(row, 2),
                     static_cast<int32_t>(rows.integer(row, 3)), rows.text(row, 4)});
    }
    return out;
  }

  std::vector<int64_t> setHidden(const std::vector<int64_t>& ids, bool hidden) override {
    return eachId(ids, [&](PGconn* c, int64_t id) {
      return Result(c, sql::kSetHidden, {std::to_string(id), hidden ? "1" : "0"}).touched();
    });
  }

  std::vector<int64_t> remove(const std::vector<int64_t>& ids) override {
    return eachId(
        ids, [](PGconn* c, int64_t id) { return Result(c, sql::kRemove, {std::to_string(id)}).touched(); });
  }

  int64_t hideAddress(const std::string& hash) override {
    const auto lease = pool_.take();
    return Result(lease.get(), sql::kHideAddress, {hash}).touched();
  }

  void exportScores(const std::function<void(const NewScore&)>& row) override {
    const auto lease = pool_.take();
    PGconn* c = lease.get();
    Transaction transaction(c);  // keeps the statement time-out to this one, long, export
    execute(c, "SET LOCAL statement_timeout = 0");
    // Row by row, so that a million scores never sit in memory at once.
    if (PQsendQuery(c, sql::kExport) == 0 || PQsetSingleRowMode(c) == 0) fail(c);
    ResultPtr error;
    for (ResultPtr next(PQgetResult(c)); next; next.reset(PQgetResult(c))) {
      const ExecStatusType status = PQresultStatus(next.get());
      if (status == PGRES_SINGLE_TUPLE) {
        const auto text = [&](int column) { return std::string(PQgetvalue(next.get(), 0, column)); };
        row({text(0), static_cast<int32_t>(std::stol(text(1))), text(3), std::stoll(text(2)), ""});
      } else if (status != PGRES_TUPLES_OK && !error) {
        error = std::move(next);
      }
    }
    if (error) throw StoreError("postgresql: " + oneLine(PQresultErrorMessage(error.get())));
    transaction.commit();
  }

  int64_t importScores(const std::function<std::optional<NewScore>()>& next) override {
    const auto lease = pool_.take();
    PGconn* c = lease.get();
    Transaction transaction(c);
    execute(c, "SET LOCAL statement_timeout = 0");
    // Copied into a table of its own first, then added best first: the best-first index then
    // grows at one end instead of all over, which makes a million rows take a good deal less time.
    execute(
        c,
        "CREATE TEMPORARY TABLE imported (name TEXT, score INTEGER, player TEXT, received_at BIGINT, address "
        "TEXT) ON COMMIT DROP");
    ResultPtr copy(PQexec(c, "COPY imported FROM STDIN WITH (FORMAT csv)"));
    if (PQresultStatus(copy.get()) != PGRES_COPY_IN) fail(c);
    int64_t count = 0;
    std::string chunk;
    const auto flush = [&] {
      if (PQputCopyData(c, chunk.data(), static_cast<int>(chunk.size())) != 1) fail(c);
      chunk.clear();
    };
    try {
      for (std::optional<NewScore> s = next(); s; s = next(), ++count) {
        appendQuoted(chunk, s->name);
        chunk += ',' + std::to_string(s->score) + ',';
        appendQuoted(chunk, s->player);
        chunk += ',' + std::to_string(s->receivedAt) + ',';
        appendQuoted(chunk, s->address);
        chunk += '\n';
        if (chunk.size() > 1 << 16) flush();
      }
      flush();
    } catch (...) {
      PQputCopyEnd(c, "import refused");
      drain(c);
      throw;
    }
    if (PQputCopyEnd(c, nullptr) != 1) fail(c);
    if (!drain(c)) fail(c);
    execute(c,
            "INSERT INTO scores (name, score, player, received_at, address) "
            "SELECT name, score, player, received_at, address FROM imported ORDER BY score DESC, received_at",
            {}, kBulkTime);
    transaction.commit();
    return count;
  }

 private:
  template <typename Change>
  std::vector<int64_t> eachId(const std::vector<int64_t>& ids, const Change& change) {
    const auto lease = pool_.take();
    Transaction transaction(lease.get());
    std::vector<int64_t> missing;
    for (int64_t id : ids) {
      if (change(lease.get(), id) == 0) missing.push_back(id);
    }
    transaction.commit();
    return missing;
  }

  static TokenVerdict whyRefused(PGconn* c, const std::string& token) {
    const Result row(c, sql::kTokenState, {token});
    if (row.rows() == 0) return TokenVerdict::Unknown;
    return row.isNull(0, 0) ? TokenVerdict::Expired : TokenVerdict::Used;
  }

  // Under a lock held by the session, and read in a transaction begun only once it is held, so
  // that a server which waited sees what the first one made.
  static void migrate(PGconn* c) {
    execute(c, kSchemaLock);
    struct Unlock {
      PGconn* c;
      ~Unlock() {
        try {
          execute(c, kSchemaUnlock);
        } catch (const StoreError&) {
          // The lock goes with the connection.
        }
      }
    } unlock{c};
    Transaction transaction(c);
    const int from = checkedSchemaVersion(schemaVersion(c));
    if (from == kSchemaVersion) return;
    execute(c, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    for (int version = from + 1; version <= kSchemaVersion; ++version) {
      execute(c, std::string(kPostgresMigrations[static_cast<size_t>(version - 1)]));
    }
    execute(c, "DELETE FROM schema_version");
    execute(c, "INSERT INTO schema_version (version) VALUES ($1)", {std::to_string(kSchemaVersion)});
    transaction.commit();
  }

  ConnectionPool<Connection> pool_;
};

}  // namespace

std::unique_ptr<ScoreStore> openPostgresStore(const std::string& connection) {
  return std::make_unique<PostgresStore>(connection);
}

}  // namespace nk::scores
