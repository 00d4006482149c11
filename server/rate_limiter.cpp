#include "server/rate_limiter.h"

#include <algorithm>

namespace nk::scores {

bool RateLimiter::allow(const std::string& client, size_t counter, int64_t nowSeconds) {
  if (perMinute_ <= 0) return true;
  std::lock_guard guard(lock_);
  auto found = clients_.find(client);
  if (found == clients_.end()) {
    if (clients_.size() >= capacity_) {
      clients_.erase(recency_.back());
      recency_.pop_back();
    }
    recency_.push_front(client);
    found = clients_.emplace(client, Client{{}, recency_.begin()}).first;
  } else {
    recency_.splice(recency_.begin(), recency_, found->second.seen);
  }
  // The generic cell rate algorithm, in units of 1/perMinute seconds so that it stays whole: one
  // event is worth 60 units, and a client may run up to perMinute - 1 events ahead of the pace.
  const int64_t now = nowSeconds * perMinute_;
  int64_t& due = found->second.due.at(counter);
  const int64_t next = std::max(due, now);
  if (next - now > 60 * (perMinute_ - 1)) return false;
  due = next + 60;
  return true;
}

}  // namespace nk::scores
