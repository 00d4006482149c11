/*
 * Tests the Pacing policy, which lets a FrameRecorder show the game's frames on a software display
 * at most once per display refresh, timed by a VirtualClock the tests move by hand. Window feeds
 * the paced recorder and a device that shows every frame the same calls through DeviceTwins; the
 * parameterized cases end with still frames and require both pictures to match, and the other
 * tests count how many frames were presented.
 */
#include "platform/frame_policies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "device_twins.h"
#include "platform/software_device.h"

namespace nk {
namespace {

// One game tick at 120 frames a second in the clock's units; at the 60 Hz set below a refresh
// spans two ticks.
constexpr int64_t kTick = VirtualClock::kFrequency / 120;

// A paced window device over a software display, and a device that shows every frame, driven
// by the same calls at 120 ticks a second.
struct Window : DeviceTwins {
  VirtualClock clock;
  SoftwareDevice display{16, 16};
  Pacing pacing{clock, 60};
  FrameRecorder paced{display, pacing};

  Window() : DeviceTwins(paced) {
    clock.set(1'000'000'000);
    each([&](RenderDevice& d) { texture = d.createTexture(2, 2); });
    paint(0xFF20A040);
  }
  // One tick's frame.
  void frame(float x, uint32_t color = 0xFFFFFFFF, bool cleared = true) {
    // The clock moves before the frame, so every frame is recorded one tick after the one before.
    clock.advance(kTick);
    quadFrame(0xFF000010, x, color, cleared);
  }
};

struct Case {
  std::string name;
  std::function<void(Window&)> steps;
};

std::string caseName(const testing::TestParamInfo<Case>& param) { return param.param.name; }

class PacingTest : public testing::TestWithParam<Case> {};

// Whatever was skipped, one refresh after the game stops changing its picture the screen shows
// the game's last frame.
TEST_P(PacingTest, TheScreenCatchesUpWithTheLastFrame) {
  Window w;
  GetParam().steps(w);
  // Three identical frames span more than one 60 Hz refresh of two ticks, so whatever the steps
  // held back must reach the display by now.
  w.frame(3);
  w.frame(3);
  w.frame(3);
  EXPECT_EQ(w.paced.readFrame(), w.eager.readFrame());
}

INSTANTIATE_TEST_SUITE_P(Frames, PacingTest,
                         testing::Values(Case{"MovingEveryTick",
                                              [](Window& w) {
                                                for (int i = 0; i < 9; ++i) w.frame(static_cast<float>(i));
                                              }},
                                         Case{"SameCommandsNewTexels",
                                              [](Window& w) {
                                                w.frame(3);
                                                w.frame(3);
                                                w.paint(0xFFFF0000);
                                              }},
                                         Case{"TexelsChangedWhileTheFrameUsesThem",
                                              [](Window& w) {
                                                // Texels repainted in the middle of a frame: the
                                                // paced display must match the eager one, whose
                                                // first quad was drawn before the paint and second
                                                // after it.
                                                w.clock.advance(kTick);
                                                w.each([&](RenderDevice& d) {
                                                  d.clear(0xFF000010);
                                                  d.bindTexture(w.texture);
                                                  d.drawFan(quadAt(1, 1, 4, 0xFFFFFFFF));
                                                });
                                                w.paint(0xFF0000FF);
                                                w.each([&](RenderDevice& d) {
                                                  d.drawFan(quadAt(8, 8, 4, 0xFFFFFFFF));
                                                  d.present();
                                                });
                                              }},
                                         Case{"AFrameWithoutAClear",
                                              [](Window& w) {
                                                w.frame(1);
                                                // Two ticks with no frame, then one that draws over
                                                // the last picture without clearing, so the display
                                                // must still hold frame 1 beneath it.
                                                w.clock.advance(2 * kTick);
                                                w.frame(9, 0xFF808080, false);
                                              }},
                                         Case{"ADeviceReset",
                                              [](Window& w) {
                                                w.frame(3);
                                                w.each([](RenderDevice& d) { d.reset(); });
                                              }},
                                         Case{"ATextureGone",
                                              [](Window& w) {
                                                w.frame(3);
                                                // The texture is destroyed and recreated into the
                                                // same variable before new texels, so the catch-up
                                                // frames must draw from the new one.
                                                w.each([&](RenderDevice& d) { d.destroyTexture(w.texture); });
                                                w.each([&](RenderDevice& d) {
                                                  w.texture = d.createTexture(2, 2);
                                                });
                                                w.paint(0xFF00FFFF);
                                              }}),
                         caseName);

TEST(Pacing, AStillPictureIsNotShownAgain) {
  Window w;
  for (int i = 0; i < 4; ++i) w.frame(3);  // the first frames start from other device state
  // Counted after the first four, so only the 120 identical frames that follow are checked to add
  // nothing.
  const uint64_t shown = w.paced.presentedFrames();
  for (int i = 0; i < 120; ++i) w.frame(3);
  EXPECT_EQ(w.paced.presentedFrames(), shown);
  EXPECT_EQ(w.eager.presentedFrames(), 124u);
}

// The game's 120 frames a second, each different, against displays of several refresh rates;
// the frame timer fires a little late or early now and then.
TEST(Pacing, ShowsAtMostOneFrameARefresh) {
  const struct {
    int refreshHz;
    uint64_t shown;
  } cases[] = {{60, 60}, {75, 60}, {50, 40}, {144, 120}, {0, 60}};
  for (const auto& c : cases) {
    Window w;
    w.pacing.setRefreshRate(c.refreshHz);
    for (int i = 0; i < 120; ++i) {
      // +40 then -20 twice sums to zero over three frames, so the average rate stays 120 a second.
      w.clock.advance(i % 3 == 0 ? 40 : -20);  // +-4 us of jitter
      w.frame(static_cast<float>(i % 10));
    }
    EXPECT_EQ(w.paced.presentedFrames(), c.shown) << c.refreshHz << " Hz";
  }
}

}  // namespace
}  // namespace nk
