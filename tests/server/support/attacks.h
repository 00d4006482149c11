#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/support/server_process.h"

namespace nk::scores::test {

// How hard an attack pushes: the tests' short runs, or the benchmark's long ones.
struct AttackScale {
  double seconds = 1.5;
  int idleConnections = 200;      // held open without a byte
  int trickleMilliseconds = 500;  // between the bytes of a trickled request
  int floodRequests = 3000;       // made-up client addresses
};

// What the attackers saw, gathered from all their threads.
struct AttackLog {
  void status(int code);
  std::set<int> statuses() const;
  std::atomic<long long> requests = 0, replyBytes = 0;

 private:
  mutable std::mutex lock_;
  std::set<int> statuses_;  // 0: the server closed the connection without a reply
};

struct AttackContext {
  int port = 0;
  const AttackScale& scale;
  const std::atomic<bool>& stop;
  AttackLog& log;
};

// One row of the table: a hostile client, what the server must answer it, and how the server
// is started for it.
struct Attack {
  std::string name;
  std::vector<std::string> serverArgs;
  std::set<int> allowed;  // every status the attack may see
  int threads = 1;
  std::function<void(AttackContext&)> run;
};

const std::vector<Attack>& attackTable();

// What a run of one attack showed.
struct AttackOutcome {
  double peakRssMb = 0;    // the server's high-water mark of resident memory
  double healthP99Ms = 0;  // a normal client's /health, from another address, meanwhile
  int healthFailures = 0;  // its requests that got no 200
  int healthRequests = 0;
  double stopSeconds = 0;  // from SIGTERM to the server's exit, the attack still going
  std::set<int> statuses;
  long long requests = 0, replyBytes = 0;
  // Behind the proxy header: whether a new address's report was stored at the attack's height.
  std::optional<bool> newcomerStored;
};

// Starts a server with the attack's arguments (and `extraArgs`), runs the attack beside a
// normal client for scale.seconds, then stops the server with SIGTERM while the attack goes on.
AttackOutcome runAttack(const Attack& attack, const AttackScale& scale,
                        const std::vector<std::string>& extraArgs, const std::filesystem::path& log);

// A new address's version query and report, through the proxy header when the server reads it;
// whether the report was stored.
bool newcomerReportStored(const std::string& url, const std::string& header);

}  // namespace nk::scores::test
