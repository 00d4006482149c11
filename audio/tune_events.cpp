/*
 * Two event flags and a wake flag are guarded by one mutex and condition variable; set and wake
 * raise a flag and notify, and wait consumes them.
 */
#include "audio/tune_events.h"

namespace nk {

void TuneEvents::set(int i) {
  std::lock_guard lock(mutex_);
  signalled_.at(static_cast<size_t>(i)) = true;
  changed_.notify_all();
}

void TuneEvents::wake() {
  std::lock_guard lock(mutex_);
  woken_ = true;
  changed_.notify_all();
}

int TuneEvents::wait(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, timeout, [this] { return signalled_[0] || signalled_[1] || woken_; });
  // Any return clears a wake-up, even a return that also reports an event; only the lowest event
  // is cleared per call, so a second one stays for the next wait.
  woken_ = false;
  for (int i = 0; i < 2; ++i) {
    if (signalled_[static_cast<size_t>(i)]) {
      signalled_[static_cast<size_t>(i)] = false;
      return i;
    }
  }
  return -1;
}

}  // namespace nk
