/*
 * Loads the server with score reports and reads them back. sendReports spreads a fixed number of
 * reports over client threads, recording which were acknowledged and how long each report request
 * took. listedScores walks every page of the all-time list so the two can be compared, and
 * percentile condenses the latencies.
 */
#include "server/support/report_load.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "server/support/score_client.h"

namespace nk::scores::test {

LoadRun sendReports(const std::string& url, int clients, int reports, int32_t firstScore,
                    std::atomic<int>& acked, const std::atomic<bool>& stop) {
  LoadRun run;
  std::mutex lock;
  // Each index i from 0 to reports-1 goes to exactly one thread, so every score 5 × (firstScore +
  // i) is unique; firstScore 10 and i 3 give 65.
  std::atomic<int> next = 0;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&, c] {
      ScoreClient client(url);
      // Names the game could type: Cyrillic letters and digits.
      const std::string name = "Гость" + std::to_string(c);
      for (int i = next++; i < reports && !stop; i = next++) {
        const int32_t score = 5 * (firstScore + i);  // as every game's score is
        const std::string token = client.token();
        const auto sent = std::chrono::steady_clock::now();
        const ScoreClient::Answer answer = client.get(reportTarget(gameReport(name, score, token)));
        // Times only the report request, not the token query before it.
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - sent;
        // Taken only after the request, so threads report in parallel and serialise just the
        // bookkeeping.
        std::lock_guard guard(lock);
        if (answer.status == 200 && answer.body == "OK") {
          run.acknowledged.push_back({name, score});
          run.reportMilliseconds.push_back(took.count());
          ++acked;
        } else {
          ++run.failed;
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

std::vector<SentReport> listedScores(const std::string& url) {
  ScoreClient client(url);
  std::vector<SentReport> out;
  // Follows each page's next link until it is empty; a non-200 page ends the walk with what was
  // gathered so far.
  for (std::string page = "/api/scores?period=all&limit=1000"; !page.empty();) {
    const ScoreClient::Answer answer = client.get(page);
    if (answer.status != 200) break;
    for (const auto& row : nlohmann::json::parse(answer.body)) {
      out.push_back({row["name"].get<std::string>(), row["score"].get<int32_t>()});
    }
    page = answer.next;
  }
  return out;
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // Nearest rank: index ceil(share × n) − 1, never below 0; n = 10 and share 0.5 give index 4. The
  // values arrive as a copy, so sorting leaves the caller's untouched.
  const auto index =
      static_cast<size_t>(std::max(1.0, std::ceil(share * static_cast<double>(values.size())))) - 1;
  return values[std::min(index, values.size() - 1)];
}

}  // namespace nk::scores::test
