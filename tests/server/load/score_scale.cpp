// nokturo-scores-scale: nokturo-scores over a big table. Writes ROWS scores (half older than a
// week) as CSV, imports them with `nokturo-scores admin import`, then measures the page and
// /api/scores with 32 clients for SECONDS each, and 16 games reporting 2,000 scores.
//   nokturo-scores-scale --backend sqlite|postgresql [--rows N] [--seconds N]
// The rows default to NK_SCALE_ROWS, else a million.
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "server/ranking.h"
#include "server/scores_csv.h"
#include "server/support/report_load.h"
#include "server/support/server_process.h"
#include "server/support/test_database.h"

namespace {

using namespace nk::scores;
using namespace nk::scores::test;
using Clock = std::chrono::steady_clock;

// Seed 7 makes the rows the same on every run for a given count. Even rows are at least 8 days
// old, up to 308; odd rows are under 6 days old. Scores are multiples of 5 from 0 to 39650 (5 ×
// 7930), and names use one of 10000 numbers.
void writeRows(const std::filesystem::path& file, int rows, int64_t now) {
  std::ofstream out(file, std::ios::binary);
  out << kCsvHeader << "\n";
  std::mt19937 random(7);
  for (int i = 0; i < rows; ++i) {
    const bool old = i % 2 == 0;
    const int64_t age = old ? 8 * 86400 + random() % (300 * 86400) : random() % (6 * 86400);
    writeCsvRow(out, {"Игрок " + std::to_string(random() % 10000),
                      static_cast<int32_t>(5 * (random() % 7931)), "", now - age, ""});
  }
}

struct Throughput {
  double perSecond = 0, p99Ms = 0;
};

// `clients` kept-alive clients asking for the target as fast as it is answered.
Throughput hammer(const std::string& url, const std::string& target, int clients, double seconds) {
  // Each client keeps its own latencies and merges them under the mutex once, at the end, so the
  // request loop takes no lock. Failed requests are timed and counted in the rate too.
  std::atomic<bool> stop = false;
  std::mutex lock;
  std::vector<double> latencies;
  std::atomic<long> failed = 0;
  std::vector<std::thread> threads;
  const auto start = Clock::now();
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&] {
      httplib::Client client(url);
      client.set_keep_alive(true);
      std::vector<double> mine;
      while (!stop) {
        const auto sent = Clock::now();
        const auto reply = client.Get(target);
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        if (!reply || reply->status != 200) ++failed;
      }
      std::lock_guard guard(lock);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  }
  // After the sleep, each client finishes the request it has in flight before its thread ends, so
  // took runs a little past seconds.
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  stop = true;
  for (auto& t : threads) t.join();
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  if (failed > 0)
    std::fprintf(stderr, "nokturo-scores-scale: %ld requests of %s failed\n", failed.load(), target.c_str());
  return {static_cast<double>(latencies.size()) / took, percentile(latencies, 0.99)};
}

}  // namespace

int main(int argc, char** argv) {
  std::string backendText = "sqlite";
  // NK_SCALE_ROWS is clamped to at least one row, as --rows is.
  int rows = std::getenv("NK_SCALE_ROWS") != nullptr ? std::max(1, std::atoi(std::getenv("NK_SCALE_ROWS")))
                                                     : 1000000;
  double seconds = 10;
  // Flags that are not known are skipped without a message. --seconds is at least 1.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--backend") backendText = argv[i + 1];
    if (flag == "--rows") rows = std::max(1, std::atoi(argv[i + 1]));
    if (flag == "--seconds") seconds = std::max(1.0, std::atof(argv[i + 1]));
  }
  if (backendText != "sqlite" && backendText != "postgresql") {
    std::fprintf(stderr,
                 "usage: nokturo-scores-scale --backend sqlite|postgresql [--rows N] [--seconds N]\n");
    return 2;
  }
  const Backend backend = backendText == "sqlite" ? Backend::Sqlite : Backend::Postgres;
  // An unavailable PostgreSQL ends the program with status 1 and no message.
  if (backend == Backend::Postgres && !postgresAvailable()) return 1;
  const char* name = backendText.c_str();
  TestDatabase database(backend, "scale");
  const auto dir =
      std::filesystem::temp_directory_path() / ("nokturo-scores-scale-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // now is in Unix seconds, the base each row's age is taken from.
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  writeRows(dir / "rows.csv", rows, now);
  const auto importing = Clock::now();
  // The import goes through the server's own admin import subcommand, and its time includes
  // starting that process.
  const FinishedRun imported = runServerToEnd(
      {"admin", "--db", database.location(), "import", (dir / "rows.csv").string()}, dir / "import.log");
  const double importSeconds = std::chrono::duration<double>(Clock::now() - importing).count();
  if (imported.status != 0) {
    std::fprintf(stderr, "nokturo-scores-scale: the import failed: %s\n", imported.output.c_str());
    return 1;
  }
  ServerProcess server({"--db", database.location(), "--reports-per-minute", "0", "--scores-per-day", "0"},
                       dir / "server.log");
  // The first request makes the lists the others are served from: both best lists from the table.
  const auto asked = Clock::now();
  // made only checks that some reply came back, not its status.
  const bool made = httplib::Client(server.url()).Get("/cgi/version.pl?prg=Nokturo&show&type=0") != nullptr;
  const double firstMs = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
  // The page and the API are measured one after the other, each for the given seconds, with 32
  // clients.
  const Throughput page = hammer(server.url(), "/cgi/version.pl?prg=Nokturo&show&type=0", 32, seconds);
  const Throughput api = hammer(server.url(), "/api/scores", 32, seconds);
  std::atomic<int> acked = 0;
  const std::atomic<bool> never = false;
  const LoadRun reports = sendReports(server.url(), 16, 2000, 1, acked, never);
  server.terminate();
  std::filesystem::remove_all(dir);

  std::printf("scale_%s_rows %d\n", name, rows);
  std::printf("scale_%s_import_s %.1f s\n", name, importSeconds);
  std::printf("scale_%s_lists_made_ms %.0f ms\n", name, firstMs);
  std::printf("scale_%s_page_per_s %.0f /s\n", name, page.perSecond);
  std::printf("scale_%s_page_p99_ms %.1f ms\n", name, page.p99Ms);
  std::printf("scale_%s_api_per_s %.0f /s\n", name, api.perSecond);
  std::printf("scale_%s_api_p99_ms %.1f ms\n", name, api.p99Ms);
  std::printf("scale_%s_reports_per_s %.0f /s\n", name, 2000 / reports.seconds);
  // Failures while measuring the page and the API are only reported on stderr; the exit status
  // depends on the first request and the reports.
  return made && reports.failed == 0 ? 0 : 1;
}
