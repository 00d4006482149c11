#include "platform/due_steps.h"

#include <algorithm>

namespace nk {
namespace {

// A frame timer's longest step (1/MinFPS).
constexpr int64_t kLongestStep = VirtualClock::kFrequency / 10;
// The longest step's worth of steps at 120 a second.
constexpr int kMostSteps = 12;

}  // namespace

void runDueSteps(Application& app, VirtualClock& clock, int64_t now) {
  if (now - clock.counter() > kLongestStep) {
    clock.set(now);
    app.idle();
    return;
  }
  for (int step = 0; step < kMostSteps; ++step) {
    const int64_t due = app.nextWorkAt();
    if (due > now) break;
    clock.set(std::max(due, clock.counter()));
    app.idle();
  }
  clock.set(std::max(now, clock.counter()));
}

}  // namespace nk
