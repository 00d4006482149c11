#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/ranking.h"

namespace nk::scores {

// The best lists and what is made of them, as of one moment.
struct BestLists {
  std::vector<RankedScore> all, week;  // up to kCachedRows each
  std::string page, englishPage;       // the page in Russian and in English
  std::string allJson, weekJson;       // the JSON's default first pages
  int64_t madeAt = 0;
};

// The best lists kept for a short while: every reader of the page and the JSON shares one copy,
// made again when a new score arrives (here; another server's shows after the short while) or
// when it is older than `seconds`. One request makes it while the others wait for it.
class BestCache {
 public:
  using Make = std::function<BestLists(int64_t now)>;
  BestCache(Make make, int64_t seconds) : make_(std::move(make)), seconds_(seconds) {}

  std::shared_ptr<const BestLists> get(int64_t now);
  void invalidate() { ++generation_; }

 private:
  const Make make_;
  const int64_t seconds_;
  std::atomic<uint64_t> generation_ = 1;
  std::mutex lock_, making_;
  std::shared_ptr<const BestLists> current_;
  uint64_t madeFor_ = 0;  // the generation current_ was made in
};

}  // namespace nk::scores
