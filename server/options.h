/*
 * Holds what the command line says: Options for serving, with an AdminCommand inside when the
 * admin subcommand is given, plus the usage texts printed on errors and for --help. parseOptions
 * fills both, starting from the defaults set here.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nk::scores {

// `nokturo-scores admin --db DB COMMAND`: the operator's tools on a database.
struct AdminCommand {
  // Set by whichever command was parsed; List is the starting value.
  enum class Action { List, Hide, Unhide, Delete, HideAddress, Export, Import };
  // Separate from Options::database: admin reads its own --db.
  std::string database = "sqlite:scores.db";
  Action action = Action::List;
  int limit = 50;       // list: how many
  bool hidden = false;  // list: the hidden scores instead of the shown ones
  // hide, unhide, delete: the scores to change, each at least 1.
  std::vector<int64_t> ids;
  std::string argument;  // hide-address: the hash; export, import: the file
  bool help = false;
};

// main acts on admin first, then help, then version, and serves only when none of them is set.
struct Options {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: any free port
  std::string database = "sqlite:scores.db";
  int32_t maxScore = 0;  // filled with the shipped houses' bound unless given
  // Per kUsage, 0 turns the limit off; parsing only checks that it lies in 0 to INT32_MAX.
  int reportsPerMinute = 30;
  // When set, main lifts the per-address connection cap, since every connection then comes from
  // the proxy.
  std::string clientHeader;  // take the client's address from this header (set by a proxy)
  int scoresPerDay = 50;
  std::string addressKeyFile = "scores.key";
  // Empty: no blocklist is loaded.
  std::string blocklist;
  // Empty: nothing is served at /play/.
  std::string webRoot;
  bool help = false, version = false;
  // Present only when the admin subcommand was parsed.
  std::optional<AdminCommand> admin;
};

// Printed by main after a parse error outside admin, and for --help.
inline constexpr const char* kUsage =
    "usage: nokturo-scores [--listen HOST:PORT] [--db sqlite:PATH | postgresql://...] [--max-score N]\n"
    "                      [--reports-per-minute N] [--client-address-header NAME] [--version] [--help]\n"
    "                      [--scores-per-day N] [--address-key-file FILE] [--blocklist FILE] [--web-root "
    "DIR]\n"
    "       nokturo-scores admin --db DB COMMAND  (see nokturo-scores admin --help)\n"
    "  --listen HOST:PORT         where to listen (default 127.0.0.1:8080; port 0 picks a free one)\n"
    "  --db sqlite:PATH           the SQLite file (default sqlite:scores.db)\n"
    "  --db postgresql://...      a PostgreSQL database, which several servers may share\n"
    "  --max-score N              refuse reports above N (default: the most the shipped houses allow)\n"
    "  --reports-per-minute N     per client address and server; 0 turns the limit off (default 30)\n"
    "  --client-address-header H  behind a proxy: the client's address is in header H (X-Real-IP)\n"
    "  --scores-per-day N         scores stored per client address in 24 hours; 0: no cap (default 50)\n"
    "  --address-key-file FILE    the secret the client addresses are hashed with (default scores.key,\n"
    "                             made on first start)\n"
    "  --blocklist FILE           refuse names holding any of the file's lines (case-insensitive)\n"
    "  --web-root DIR             serve the folder DIR at /play/ (the game's browser build)\n";

// Printed for admin --help, and after a parse error when the first argument is admin.
inline constexpr const char* kAdminUsage =
    "usage: nokturo-scores admin [--db sqlite:PATH | postgresql://...] COMMAND\n"
    "  list [--limit N] [--hidden]  the newest N scores (default 50), one a line: id, time, name, score,\n"
    "                               address hash, tab-separated; --hidden: the hidden ones\n"
    "  hide ID...                   take scores off the page and the JSON\n"
    "  unhide ID...                 show them again\n"
    "  delete ID...                 remove scores for good\n"
    "  hide-address HASH            hide every score sent from the address with that hash\n"
    "  export FILE                  write the shown scores as CSV: name,score,received_at,player\n"
    "  import FILE                  add the scores of such a CSV file, all or none\n";

// The options, or nothing with the reason in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, int32_t defaultMaxScore,
                                    std::string& error);

}  // namespace nk::scores
