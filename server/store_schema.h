#pragma once
#include <array>
#include <string>
#include <string_view>

#include "server/score_store.h"

namespace nk::scores {

// Migration n (from 1) brings a database from schema version n - 1 to n. The two backends
// differ only in their types. Hidden scores leave the best-first indexes, which are partial.
inline constexpr std::array<std::string_view, kSchemaVersion> kSqliteMigrations{
    "CREATE TABLE scores (id INTEGER PRIMARY KEY, name TEXT NOT NULL, score INTEGER NOT NULL,"
    "  player TEXT NOT NULL, received_at INTEGER NOT NULL);"
    "CREATE INDEX scores_best ON scores (score DESC, received_at, id);"
    "CREATE INDEX scores_received ON scores (received_at);"
    "CREATE TABLE tokens (token TEXT PRIMARY KEY, expires_at INTEGER NOT NULL, used_at INTEGER);"
    "CREATE INDEX tokens_expiry ON tokens (expires_at);",
    "ALTER TABLE scores ADD COLUMN address TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE scores ADD COLUMN hidden INTEGER NOT NULL DEFAULT 0;"
    "DROP INDEX scores_best;"
    "CREATE INDEX scores_best ON scores (score DESC, received_at, id) WHERE hidden = 0;"
    "CREATE INDEX scores_week ON scores (received_at, score, id) WHERE hidden = 0;"
    "CREATE INDEX scores_address ON scores (address, received_at);"
    "CREATE TABLE health (id INTEGER PRIMARY KEY, checked_at INTEGER NOT NULL);"};

inline constexpr std::array<std::string_view, kSchemaVersion> kPostgresMigrations{
    "CREATE TABLE scores (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL, score INTEGER NOT NULL,"
    "  player TEXT NOT NULL, received_at BIGINT NOT NULL);"
    "CREATE INDEX scores_best ON scores (score DESC, received_at, id);"
    "CREATE INDEX scores_received ON scores (received_at);"
    "CREATE TABLE tokens (token TEXT PRIMARY KEY, expires_at BIGINT NOT NULL, used_at BIGINT);"
    "CREATE INDEX tokens_expiry ON tokens (expires_at);",
    "ALTER TABLE scores ADD COLUMN address TEXT NOT NULL DEFAULT '',"
    "  ADD COLUMN hidden SMALLINT NOT NULL DEFAULT 0;"
    "DROP INDEX scores_best;"
    "CREATE INDEX scores_best ON scores (score DESC, received_at, id) WHERE hidden = 0;"
    "CREATE INDEX scores_week ON scores (received_at, score, id) WHERE hidden = 0;"
    "CREATE INDEX scores_address ON scores (address, received_at);"
    "CREATE TABLE health (id INTEGER PRIMARY KEY, checked_at BIGINT NOT NULL);"};

// The statements both backends run, with PostgreSQL's numbered parameters ($1, $2, ...), which
// SQLite binds by name.
namespace sql {
inline constexpr const char* kAddToken = "INSERT INTO tokens (token, expires_at) VALUES ($1, $2)";
inline constexpr const char* kUseToken =
    "UPDATE tokens SET used_at = $2 WHERE token = $1 AND used_at IS NULL AND expires_at > $2";
inline constexpr const char* kTokenState = "SELECT used_at FROM tokens WHERE token = $1";
inline constexpr const char* kRecentFromAddress =
    "SELECT count(*) FROM scores WHERE address = $1 AND received_at > $2";
inline constexpr const char* kAddScore =
    "INSERT INTO scores (name, score, player, received_at, address) VALUES ($1, $2, $3, $4, $5)";
inline constexpr const char* kForgetTokens = "DELETE FROM tokens WHERE expires_at <= $1";
inline constexpr const char* kCheckWrite =
    "INSERT INTO health (id, checked_at) VALUES (1, $1) "
    "ON CONFLICT (id) DO UPDATE SET checked_at = excluded.checked_at";
inline constexpr const char* kNewest =
    "SELECT id, received_at, name, score, address FROM scores WHERE hidden = $1 "
    "ORDER BY received_at DESC, id DESC LIMIT $2";
inline constexpr const char* kSetHidden = "UPDATE scores SET hidden = $2 WHERE id = $1";
inline constexpr const char* kRemove = "DELETE FROM scores WHERE id = $1";
inline constexpr const char* kHideAddress = "UPDATE scores SET hidden = 1 WHERE address = $1 AND hidden = 0";
inline constexpr const char* kExport =
    "SELECT name, score, received_at, player FROM scores WHERE hidden = 0 ORDER BY received_at, id";

// The best shown scores: $1 the limit, then the earliest time (with `since`), then the score,
// time and id of the row to go on after (with `after`). With `weekIndex` (SQLite's own words) the ids come
// from the index on the receive time alone, which holds the score too, and only the few chosen rows are read.
std::string best(bool since, bool after, std::string_view weekIndex = "");
}  // namespace sql

// The version found, or StoreError when it is newer than this server knows.
int checkedSchemaVersion(int found);

}  // namespace nk::scores
