#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "server/score_store.h"

namespace nk::scores {

// Up to `size` database connections shared by the request threads, opened when first needed.
// A caller waits a bounded time for one to come free; a connection that is no longer fit for use
// is dropped when given back, and the next caller opens a new one.
template <typename Connection>
class ConnectionPool {
 public:
  using Open = std::function<Connection()>;
  using Fit = std::function<bool(const Connection&)>;

  ConnectionPool(size_t size, std::chrono::milliseconds wait, Open open, Fit fit)
      : size_(size), wait_(wait), open_(std::move(open)), fit_(std::move(fit)) {}

  // One connection for one call, given back when dropped.
  class Lease {
   public:
    Lease(ConnectionPool& pool, Connection connection) : pool_(pool), connection_(std::move(connection)) {}
    ~Lease() { pool_.giveBack(std::move(connection_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    auto get() const { return connection_.get(); }

   private:
    ConnectionPool& pool_;
    Connection connection_;
  };

  // Throws StoreError when none comes free in time or a new one cannot be opened.
  Lease take() {
    std::unique_lock guard(lock_);
    if (!returned_.wait_for(guard, wait_, [&] { return !idle_.empty() || open_count_ < size_; }))
      throw StoreError("every database connection is busy");
    if (!idle_.empty()) {
      Connection c = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(c));
    }
    ++open_count_;
    guard.unlock();
    try {
      return Lease(*this, open_());
    } catch (...) {
      giveBack(Connection());
      throw;
    }
  }

 private:
  void giveBack(Connection c) {
    {
      std::lock_guard guard(lock_);
      if (c && fit_(c)) {
        idle_.push_back(std::move(c));
      } else {
        --open_count_;
      }
    }
    returned_.notify_one();
  }

  const size_t size_;
  const std::chrono::milliseconds wait_;
  const Open open_;
  const Fit fit_;
  std::mutex lock_;
  std::condition_variable returned_;
  std::vector<Connection> idle_;
  size_t open_count_ = 0;  // idle and leased
};

}  // namespace nk::scores
