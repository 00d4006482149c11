/*
 * Compares a FrameRecorder under the LatestFrame policy, flushed once per browser animation frame,
 * with a device that draws every frame as it comes. Twins drives both through DeviceTwins with the
 * same calls, so their pictures must match after each flush, while presentedFrames shows how often
 * the recorder actually drew.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "device_twins.h"
#include "platform/frame_policies.h"

namespace nk {
namespace {

// A browser's recorder, flushed at the end of each animation frame, beside a device that draws
// every frame at once.
struct Twins : DeviceTwins {
  SoftwareDevice canvas{16, 16};
  LatestFrame latest;
  // Declared after canvas and latest, since members are built in declaration order and the
  // recorder takes both.
  FrameRecorder lazy{canvas, latest};

  Twins() : DeviceTwins(lazy) {
    each([&](RenderDevice& d) { texture = d.createTexture(2, 2); });
    paint(0xFF20A040);
  }
  void frame(uint32_t background, float x, bool cleared = true) {
    quadFrame(background, x, 0xFFFFFFFF, cleared);
  }
};

TEST(LatestFrame, EachAnimationFrameShowsWhatADeviceDrawingEveryFrameShows) {
  const struct {
    std::string name;
    std::function<void(Twins&)> steps;  // what the game draws in one animation frame
  } cases[] = {
      {"one frame", [](Twins& t) { t.frame(0xFF000010, 1); }},
      {"two frames",
       [](Twins& t) {
         t.frame(0xFF000010, 1);
         t.frame(0xFF100000, 6);
       }},
      {"a texture repainted between them",
       [](Twins& t) {
         t.frame(0xFF000010, 1);
         t.paint(0xFFFF0000);
         t.frame(0xFF000010, 3);
       }},
      {"a frame without a clear",
       [](Twins& t) {
         t.frame(0xFF000010, 1);
         t.frame(0, 8, false);
       }},
  };
  for (const auto& c : cases) {
    Twins t;
    // Three animation frames, so what carries from one flush into the next, such as a frame drawn
    // without a clear, is checked too.
    for (int animationFrame = 0; animationFrame < 3; ++animationFrame) {
      c.steps(t);
      t.lazy.flush();
      EXPECT_EQ(t.canvas.readFrame(), t.eager.readFrame())
          << c.name << ", animation frame " << animationFrame;
    }
  }
}

TEST(LatestFrame, DrawsOnlyTheLastFrameAndOnlyWhenItChanged) {
  Twins t;
  t.frame(0xFF000010, 1);
  t.frame(0xFF000010, 2);
  t.lazy.flush();
  EXPECT_EQ(t.lazy.presentedFrames(), 1u) << "two frames, one animation frame";
  t.frame(0xFF000010, 2);
  t.lazy.flush();
  // A flush with nothing new recorded presents nothing.
  t.lazy.flush();
  EXPECT_EQ(t.lazy.presentedFrames(), 1u) << "the same frame again";
  // New texels under identical draw calls still count as a change.
  t.paint(0xFF0000FF);
  t.frame(0xFF000010, 2);
  t.lazy.flush();
  EXPECT_EQ(t.lazy.presentedFrames(), 2u) << "the same quads with new texels";
  EXPECT_EQ(t.canvas.readFrame(), t.eager.readFrame());
}

}  // namespace
}  // namespace nk
