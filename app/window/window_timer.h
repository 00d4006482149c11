#pragma once
#include <functional>

#include "platform/application.h"

namespace nk {

// A standard window-message timer (the level clock): fires every Interval ms while enabled.
// Enabling starts a fresh period.
class WindowTimer {
 public:
  explicit WindowTimer(Application& app, int intervalMs = 1000) : app_(app), interval_(intervalMs) {}
  ~WindowTimer() { SetEnabled(false); }
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;

  bool Enabled() const { return id_ != 0; }
  void SetEnabled(bool value);
  int Interval() const { return interval_; }
  std::function<void()> OnTimer;

 private:
  Application& app_;
  int interval_;
  Application::TimerId id_ = 0;
};

}  // namespace nk
