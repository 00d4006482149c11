#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace nk::scores {

// `perMinute` events a minute per client and counter, in bursts of up to `perMinute`; 0 lets
// everything through. Each server process counts for itself. It keeps one small entry per client
// (the time the next event is due, per counter) and at most `capacity` of them: past that the
// client seen least recently is forgotten, so a flood of made-up clients never turns a newcomer
// away.
class RateLimiter {
 public:
  static constexpr size_t kDefaultCapacity = 100000;
  static constexpr size_t kCounters = 2;

  explicit RateLimiter(int perMinute, size_t capacity = kDefaultCapacity)
      : perMinute_(perMinute), capacity_(capacity) {}

  // Counts the event on the client's counter (below kCounters) and tells whether it is within
  // the limit; a refused event does not count.
  bool allow(const std::string& client, size_t counter, int64_t nowSeconds);

 private:
  struct Client {
    std::array<int64_t, kCounters> due{};   // in 1/perMinute seconds: when the next event keeps pace
    std::list<std::string>::iterator seen;  // its place in recency_
  };

  const int64_t perMinute_;
  const size_t capacity_;
  std::mutex lock_;
  std::unordered_map<std::string, Client> clients_;
  std::list<std::string> recency_;  // the most recently seen first
};

}  // namespace nk::scores
