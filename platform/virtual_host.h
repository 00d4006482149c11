#pragma once
#include <cstdint>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/host.h"

namespace nk {

// A host on a virtual clock: pass n happens at n/120 s, so every pass fires the enabled frame timer
// exactly once and a run goes the same way every time. Its input is what is posted to it, and its
// close box is pressed by request.
class VirtualHost : public Host {
 public:
  static constexpr int64_t kPassesPerSecond = 120;

  VirtualHost() : app_(clock_) {}

  Application& application() override { return app_; }
  // Steps the clock to the pass's time, hands over what was posted, in order, and answers a
  // close request before and after the idle step.
  PassEnd pass(WindowEvents& events) override;
  void requestClose() override { closeRequested_ = true; }
  void requestQuit() override { quitRequested_ = true; }

  VirtualClock& clock() { return clock_; }

 private:
  bool closeIfAsked(WindowEvents& events);

  VirtualClock clock_;
  Application app_;
  int64_t passes_ = 0;
  bool closeRequested_ = false;
  bool quitRequested_ = false;
};

}  // namespace nk
