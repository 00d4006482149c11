// The frame timer on a browser's animation frames: whatever the display's rate, the game gets 120
// steps a second, and a stall is not caught up.
#include "platform/due_steps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/window/nk_timer.h"

namespace nk {
namespace {

constexpr int64_t kHz = VirtualClock::kFrequency;

struct Page {
  VirtualClock clock;
  Application app{clock};
  TNkTimer timer{app};
  int fired = 0;

  Page() {
    timer.OnTimer = [this](TNkTimer&) { ++fired; };
    timer.SetEnabled(true);
  }
  // The animation frames of `seconds` at `hz`, from `start`; the steps they ran.
  int frames(double hz, double seconds, int64_t start = 0) {
    const int before = fired;
    for (int f = 1; f <= std::lround(seconds * hz); ++f)
      runDueSteps(app, clock, start + std::llround(f * static_cast<double>(kHz) / hz));
    return fired - before;
  }
};

TEST(DueSteps, AnyDisplayRateGivesTheGame120StepsASecond) {
  for (const double hz : {24.0, 30.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
    Page page;
    EXPECT_NEAR(page.frames(hz, 10), 1200, 1) << hz << " Hz";
    EXPECT_FALSE(page.timer.FPSWarning) << hz << " Hz";
  }
}

TEST(DueSteps, ASixtyHertzFrameRunsTwoStepsAndAFastDisplaySometimesNone) {
  Page sixty;
  sixty.frames(60, 1);
  for (int f = 0; f < 30; ++f) EXPECT_EQ(sixty.frames(60, 1.0 / 60, sixty.clock.counter()), 2);
  Page fast;
  int none = 0;
  for (int f = 0; f < 144; ++f) none += fast.frames(144, 1.0 / 144, fast.clock.counter()) == 0;
  EXPECT_GT(none, 0);
}

TEST(DueSteps, AStallIsOneSlowStepNotCaughtUp) {
  Page page;
  page.frames(60, 1);
  const int64_t stall = page.clock.counter() + 3 * kHz;
  runDueSteps(page.app, page.clock, stall);
  EXPECT_EQ(page.fired, 121);
  EXPECT_FLOAT_EQ(page.timer.ElapsedSeconds, 0.1f);
  EXPECT_EQ(page.frames(60, 1, stall), 120);
}

TEST(DueSteps, AFrameLessThanATenthOfASecondLateCatchesUp) {
  Page page;
  page.frames(60, 1);
  runDueSteps(page.app, page.clock, page.clock.counter() + kHz * 90 / 1000);
  EXPECT_EQ(page.fired, 120 + 10);
  EXPECT_FALSE(page.timer.FPSWarning);
}

}  // namespace
}  // namespace nk
