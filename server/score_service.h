#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "server/best_cache.h"
#include "server/http_reply.h"
#include "server/name_blocklist.h"
#include "server/query.h"
#include "server/rate_limiter.h"
#include "server/score_store.h"

namespace nk::scores {

struct ServiceSettings {
  int32_t maxScore = 0;
  int reportsPerMinute = 30;  // per client, for version queries and reports each; 0: no limit
  int64_t tokenSeconds = 30 * 60;
  int scoresPerDay = 0;       // stored per client address in 24 hours; 0: no cap
  std::string addressSecret;  // what client addresses are hashed with before they are stored
  NameBlocklist blocklist;
};

// The score server's requests:
//   /cgi/version.pl?version&prg=Nokturo          OK|Nokturo|VERSION|TOKEN SECONDS|TOKEN|
//   /cgi/version.pl?hs&prg=Nokturo&inf=LETTERS   OK once the score is stored
//   /cgi/version.pl?prg=Nokturo&show&type=0      the public page (&lang=en: in English)
//   /api/scores?period=all|week&limit=N&after=C  the same as JSON, a page at a time
//   /health                                      OK while a write to the database commits
class ScoreService {
 public:
  using Clock = std::function<int64_t()>;  // seconds since 1970
  static int64_t systemSeconds();

  ScoreService(ScoreStore& store, ServiceSettings settings, Clock clock = systemSeconds);

  // target: the request's path and query as sent; client: the address asking, for the rate
  // limit and the hash stored with a score.
  HttpReply handle(std::string_view target, const std::string& client);

 private:
  HttpReply route(std::string_view target, const std::string& client);
  HttpReply versionReply(const std::string& client);
  HttpReply reportReply(const Query& query, const std::string& client);
  HttpReply pageReply(const Query& query);
  HttpReply apiReply(const Query& query);
  HttpReply healthReply();
  BestLists makeLists(int64_t now);

  ScoreStore& store_;
  const ServiceSettings settings_;
  const Clock clock_;
  RateLimiter limiter_;
  BestCache cache_;
  std::atomic<int64_t> lastTokenSweep_{0};
  std::mutex healthLock_;
  int64_t healthCheckedAt_ = INT64_MIN;
  std::string healthProblem_;  // empty while writes commit
};

inline constexpr std::string_view kScriptPath = "/cgi/version.pl";
inline constexpr std::string_view kPageTarget = "/cgi/version.pl?prg=Nokturo&show&type=0";
inline constexpr int kPageRows = 100;
inline constexpr int kMaxApiRows = 1000;
inline constexpr size_t kMaxTargetLength = 1024;

}  // namespace nk::scores
