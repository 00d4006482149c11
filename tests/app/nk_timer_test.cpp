/*
 * Drives TNkTimer on a virtual clock through an Application whose idle passes give the timer its
 * chance to fire. Each test moves the clock by whole ticks, runs one pass, then reads the firing
 * count and the timer's measured values: the 1/120 s minimum interval, the clamp on stalls, the
 * slow-frame warning, the per-second count and a target rate. Other tests cover the application's
 * single idle-handler slot, the millisecond fallback clock, the lossy periodic mode and the
 * reported due time.
 */
#include "app/window/nk_timer.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

constexpr int64_t kHz = VirtualClock::kFrequency;

// Members are built in declaration order, so the clock exists before the application that reads
// it, and the application before the timer bound to it.
struct TimerFixture : ::testing::Test {
  VirtualClock clock;
  Application app{clock};
  TNkTimer timer{app};
  int fired = 0;

  void SetUp() override {
    timer.OnTimer = [this](TNkTimer&) { ++fired; };
  }
  // One idle pass after moving the clock on by `ticks`.
  void passAfter(int64_t ticks) {
    clock.advance(ticks);
    app.idle();
  }
};

TEST_F(TimerFixture, FiresAtMostOncePerMinimumInterval) {
  timer.SetEnabled(true);
  passAfter(kHz / 120);
  EXPECT_EQ(fired, 1);
  passAfter(kHz / 1000);  // 1 ms later: capped, LastFire untouched
  EXPECT_EQ(fired, 1);
  passAfter(kHz / 120 - kHz / 1000);  // 1/120 s after the firing
  EXPECT_EQ(fired, 2);
}

TEST_F(TimerFixture, LongStallCountsOneSlowFrameAndIsNotCaughtUp) {
  timer.SetEnabled(true);
  passAfter(2 * kHz);
  EXPECT_EQ(fired, 1);
  // The two-second gap is cut to 0.1 s in both values, and one slow frame alone raises no warning.
  EXPECT_FLOAT_EQ(timer.ElapsedSeconds, 0.1f);
  EXPECT_FLOAT_EQ(timer.FrameDelta, 0.1f);
  EXPECT_FALSE(timer.FPSWarning);
  passAfter(kHz / 120);  // measured from the real time of the stalled firing
  EXPECT_EQ(fired, 2);
  EXPECT_NEAR(timer.ElapsedSeconds, 1.0 / 120, 1e-6);
}

TEST_F(TimerFixture, TenSlowFramesRaiseTheWarningAndOneNormalFrameClearsIt) {
  timer.SetEnabled(true);
  // Nine one-second frames stay below the ten slow frames that raise the warning.
  for (int i = 0; i < 9; ++i) passAfter(kHz);
  EXPECT_FALSE(timer.FPSWarning);
  passAfter(kHz);
  EXPECT_TRUE(timer.FPSWarning);
  passAfter(kHz);  // stays on while frames stay slow
  EXPECT_TRUE(timer.FPSWarning);
  passAfter(kHz / 120);
  EXPECT_FALSE(timer.FPSWarning);
  for (int i = 0; i < 9; ++i) passAfter(kHz);  // the count started again from zero
  EXPECT_FALSE(timer.FPSWarning);
}

TEST_F(TimerFixture, CurrentFpsCountsTheLastWholeSecond) {
  timer.SetEnabled(true);
  // 119 passes of 1/120 s reach 119/120 s, still inside the first second.
  for (int i = 0; i < 119; ++i) passAfter(kHz / 120);
  EXPECT_EQ(timer.CurrentFPS, 0);  // the first second is not over yet
  passAfter(kHz / 120);
  EXPECT_EQ(timer.CurrentFPS, 119);  // the window closed before the 120th firing was counted
  for (int i = 0; i < 120; ++i) passAfter(kHz / 120);
  EXPECT_EQ(timer.CurrentFPS, 120);
}

TEST_F(TimerFixture, TargetFpsWaitsForAWholeTargetFrame) {
  timer.SetTargetFPS(30);
  timer.SetEnabled(true);
  // 1/60 s is half of a 1/30 s frame, so nothing fires until the second pass completes it.
  passAfter(kHz / 60);
  EXPECT_EQ(fired, 0);
  passAfter(kHz / 60);
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(timer.FrameDelta, 1.0f);
  EXPECT_FLOAT_EQ(timer.ElapsedSeconds, 1.0f / 30);
}

TEST_F(TimerFixture, DisabledTimerDoesNothing) {
  passAfter(kHz);
  EXPECT_EQ(fired, 0);
  // Never enabled, the timer never takes the idle slot.
  EXPECT_EQ(app.idleHandler(), nullptr);
}

TEST(TimerSlot, EnablingTakesTheSlotAndDisablingAnyTimerEmptiesIt) {
  VirtualClock clock;
  Application app(clock);
  TNkTimer a(app), b(app);
  int firedA = 0, firedB = 0;
  a.OnTimer = [&](TNkTimer&) { ++firedA; };
  b.OnTimer = [&](TNkTimer&) { ++firedB; };
  a.SetEnabled(true);
  EXPECT_EQ(app.idleHandler(), &a);
  // The wrong order: B takes the slot, then disabling A empties it, so nothing ticks.
  b.SetEnabled(true);
  a.SetEnabled(false);
  EXPECT_EQ(app.idleHandler(), nullptr);
  clock.advance(VirtualClock::kFrequency);
  app.idle();
  EXPECT_EQ(firedA + firedB, 0);
  // The right order: disable the old, enable the new.
  b.SetEnabled(false);
  b.SetEnabled(true);
  clock.advance(VirtualClock::kFrequency);
  app.idle();
  EXPECT_EQ(firedB, 1);
}

TEST(TimerSlot, HandlerMaySwitchTimersForTheNextPass) {
  VirtualClock clock;
  Application app(clock);
  TNkTimer menu(app), game(app);
  int gameFired = 0;
  menu.OnTimer = [&](TNkTimer&) {
    menu.SetEnabled(false);
    game.SetEnabled(true);
  };
  game.OnTimer = [&](TNkTimer&) { ++gameFired; };
  menu.SetEnabled(true);
  clock.advance(VirtualClock::kFrequency / 120);
  // The menu's handler swaps the slot during this pass, yet the game timer waits for the next pass
  // to fire.
  app.idle();
  EXPECT_EQ(gameFired, 0);
  EXPECT_EQ(app.idleHandler(), &game);
  clock.advance(VirtualClock::kFrequency / 120);
  app.idle();
  EXPECT_EQ(gameFired, 1);
}

TEST(TimerClock, MillisecondFallbackAsksForFineResolutionForItsLifetime) {
  VirtualClock clock(/*highResolution=*/false);
  Application app(clock);
  {
    TNkTimer timer(app);
    // Constructing the timer on a low-resolution clock asks for fine resolution, and destroying it
    // at the block's end gives that back.
    EXPECT_TRUE(clock.fineResolution());
    int fired = 0;
    timer.OnTimer = [&](TNkTimer&) { ++fired; };
    timer.SetEnabled(true);
    clock.advanceMs(8);  // 1000 div 120 = 8 ms
    app.idle();
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(timer.ElapsedSeconds, 0.008f);
  }
  EXPECT_FALSE(clock.fineResolution());
}

TEST(TimerLossy, FiresFromAPeriodicTimerAndLeavesTheIdleSlotEmpty) {
  VirtualClock clock;
  Application app(clock);
  TNkTimer timer(app);
  int fired = 0;
  timer.OnTimer = [&](TNkTimer&) { ++fired; };
  timer.SetTargetFPS(50);  // every 20 ms
  timer.SetLossyMode(true);
  timer.SetEnabled(true);
  // Lossy mode fires from the clock's periodic timer and leaves the idle slot empty; 19 ms falls
  // short of the 20 ms frame, and one more ms fires it.
  EXPECT_EQ(app.idleHandler(), nullptr);
  clock.advanceMs(19);
  app.idle();
  EXPECT_EQ(fired, 0);
  clock.advanceMs(1);
  app.idle();
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(timer.FrameDelta, 1.0f);
  timer.SetEnabled(false);
  clock.advanceMs(100);
  app.idle();
  EXPECT_EQ(fired, 1);
}

TEST(TimerPacing, DueTimeIsTheNextPossibleFiring) {
  VirtualClock clock;
  Application app(clock);
  TNkTimer timer(app);
  timer.OnTimer = [](TNkTimer&) {};
  timer.SetEnabled(true);
  // Due times are absolute ticks: from the clock's start the first firing is due at 1/120 s, a
  // target of 30 moves it to 1/30 s, and a disabled timer reports kNever.
  EXPECT_EQ(app.nextWorkAt(), VirtualClock::kFrequency / 120);
  timer.SetTargetFPS(30);
  EXPECT_EQ(app.nextWorkAt(), VirtualClock::kFrequency / 30);
  timer.SetEnabled(false);
  EXPECT_EQ(app.nextWorkAt(), Application::kNever);
}

}  // namespace
}  // namespace nk
