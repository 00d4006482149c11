#include "app/program/game_loop.h"

#include "platform/run_signals.h"

namespace nk {

bool GameLoop::pass(std::optional<int64_t> limit) {
  if (over_ || quitSignalled() || (limit && next_ >= *limit)) {
    over_ = true;
    return false;
  }
  const int64_t number = next_++;
  if (before_) before_(number);
  const PassEnd end = host_.pass(events_);
  // A pass that ended in a quit before its idle step did not happen.
  if (end.idled || end.closed) lastPass_ = number;
  if (end.idled && after_) after_(number);
  closed_ = end.closed;
  over_ = end.over();
  return !over_;
}

}  // namespace nk
