// nokturo-scores-attack: every row of the table of attacks against a fresh nokturo-scores on
// SQLite, for SECONDS each (default 30), as scripts/bench-scores runs them. Prints NAME VALUE UNIT
// lines per row and fails when a row breaks a bound: resident memory under 100 MB, a normal
// client's /health p99 under 200 ms, SIGTERM ending the server within 2 s, a newcomer's report
// stored behind the proxy header.
//   nokturo-scores-attack [SECONDS]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "server/support/attacks.h"
#include "server/support/test_database.h"

int main(int argc, char** argv) {
  using namespace nk::scores::test;
  AttackScale scale;
  scale.seconds = argc > 1 ? std::atof(argv[1]) : 30;
  scale.idleConnections = 1000;
  scale.trickleMilliseconds = 3000;
  if (scale.seconds <= 0) {
    std::fprintf(stderr, "usage: nokturo-scores-attack [SECONDS]\n");
    return 2;
  }
  bool held = true;
  for (const Attack& attack : attackTable()) {
    TestDatabase database(Backend::Sqlite, "attack_" + attack.name);
    const auto log = std::filesystem::temp_directory_path() /
                     ("nokturo-scores-attack-" + std::to_string(getpid()) + ".log");
    const AttackOutcome o = runAttack(attack, scale, {"--db", database.location()}, log);
    std::filesystem::remove(log);
    const char* name = attack.name.c_str();
    std::printf("attack_%s_requests %lld\n", name, o.requests);
    std::printf("attack_%s_peak_rss_mb %.1f MB\n", name, o.peakRssMb);
    std::printf("attack_%s_health_p99_ms %.1f ms\n", name, o.healthP99Ms);
    std::printf("attack_%s_stop_s %.2f s\n", name, o.stopSeconds);
    if (o.newcomerStored) std::printf("attack_%s_newcomer_stored %d\n", name, *o.newcomerStored ? 1 : 0);
    std::fflush(stdout);
    held = held && o.peakRssMb < 100 && o.healthP99Ms < 200 && o.healthFailures == 0 && o.stopSeconds < 2 &&
           o.newcomerStored.value_or(true);
  }
  return held ? 0 : 1;
}
