#include "server/best_cache.h"

namespace nk::scores {

std::shared_ptr<const BestLists> BestCache::get(int64_t now) {
  const auto fresh = [&]() -> std::shared_ptr<const BestLists> {
    std::lock_guard guard(lock_);
    const bool current = current_ && madeFor_ == generation_ && now - current_->madeAt < seconds_;
    return current ? current_ : nullptr;
  };
  if (auto lists = fresh()) return lists;
  std::lock_guard making(making_);
  if (auto lists = fresh()) return lists;   // made while this one waited
  const uint64_t generation = generation_;  // a score arriving while it is made makes it stale
  auto lists = std::make_shared<const BestLists>(make_(now));
  std::lock_guard guard(lock_);
  current_ = lists;
  madeFor_ = generation;
  return lists;
}

}  // namespace nk::scores
