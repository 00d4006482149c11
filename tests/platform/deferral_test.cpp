/*
 * Checks that a FrameRecorder using a Deferral shows the same frames as an eager device given the
 * same calls. Twins holds both. Its each runs one step on each device, and the recorder draws into
 * a 16 by 16 software device. Every Case runs its steps after a texture is made and painted. Then
 * the read-back frame and the count of presented frames must match, and one more full frame must
 * match as well.
 */
#include "platform/frame_policies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "device_twins.h"

namespace nk {
namespace {

// Drives a frame recorder that defers its frames and a device that draws everything at once with
// the same calls, and compares what each shows whenever a frame is read back.
struct Twins : DeviceTwins {
  // soft and deferral are declared before lazy, so they are built before lazy is built from them.
  SoftwareDevice soft{16, 16};
  Deferral deferral;
  FrameRecorder lazy{soft, deferral};

  Twins() : DeviceTwins(lazy) {}
  // With cleared false the frame skips its clear and draws over whatever the buffer already held.
  void frame(uint32_t background, float x, uint32_t color, bool cleared = true) {
    quadFrame(background, x, color, cleared);
  }
};

struct Case {
  std::string name;
  std::function<void(Twins&)> steps;
};

// Names each instantiated test after its case.
std::string caseName(const testing::TestParamInfo<Case>& param) { return param.param.name; }

class DeferralTest : public testing::TestWithParam<Case> {};

TEST_P(DeferralTest, ShowsWhatADeviceDrawingEveryFrameShows) {
  Twins t;
  t.each([&](RenderDevice& d) { t.texture = d.createTexture(2, 2); });
  t.paint(0xFF20A040);
  // A case's steps run between the setup paint and the first comparison.
  GetParam().steps(t);
  EXPECT_EQ(t.lazy.readFrame(), t.eager.readFrame());
  // Pixels alone are not enough: the number of presents must agree too.
  EXPECT_EQ(t.lazy.presentedFrames(), t.eager.presentedFrames());
  // One more cleared frame after each case checks that whatever state the recorder is left in
  // still draws like the eager device.
  t.frame(0xFF000010, 1, 0xFFFFFFFF);
  EXPECT_EQ(t.lazy.readFrame(), t.eager.readFrame());
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DeferralTest,
    testing::Values(Case{"NothingPresented", [](Twins&) {}},
                    Case{"ManyFrames",
                         [](Twins& tw) {
                           // Ten frames, each with its own background 0xFF000000 + i and the quad
                           // at x i.
                           for (int i = 0; i < 10; ++i)
                             tw.frame(0xFF000000 + i, static_cast<float>(i), 0xFFFFFFFF);
                         }},
                    // Without a clear, a frame draws over the buffer presented two frames before.
                    Case{"FramesWithoutAClear",
                         [](Twins& tw) {
                           tw.frame(0xFF102030, 1, 0xFFFFFFFF);
                           tw.frame(0xFF302010, 5, 0x80FFFFFF);
                           // The last two frames skip the clear and blend partly transparent
                           // quads, so what earlier buffers left behind must be the same on both
                           // devices.
                           tw.frame(0, 8, 0xFF808080, false);
                           tw.frame(0, 3, 0x40FFFFFF, false);
                         }},
                    Case{"APresentWithNothingDrawn",
                         [](Twins& tw) {
                           tw.frame(0xFF102030, 1, 0xFFFFFFFF);
                           // A present with nothing drawn since the last frame.
                           tw.each([](RenderDevice& d) { d.present(); });
                         }},
                    // The frames already presented keep the texels they were drawn with.
                    Case{"ATextureRepaintedAfterItWasDrawn",
                         [](Twins& tw) {
                           tw.frame(0xFF102030, 1, 0xFFFFFFFF);
                           tw.paint(0xFFFF0000);
                         }},
                    Case{"ATextureRepaintedInTheMiddleOfAFrame",
                         [](Twins& tw) {
                           // One quad is drawn before the repaint and one after, with One, One
                           // additive blending, all inside a single frame.
                           tw.each([&](RenderDevice& d) {
                             d.clear(0xFF000000);
                             d.setBlend(BlendFactor::One, BlendFactor::One);
                             d.bindTexture(tw.texture);
                             d.drawFan(quadAt(0, 0, 8, 0xFFFFFFFF));
                           });
                           tw.paint(0xFF0000FF);
                           tw.each([](RenderDevice& d) {
                             d.drawFan(quadAt(4, 4, 8, 0xFFFFFFFF));
                             d.present();
                           });
                         }},
                    Case{"ATextureDestroyedAfterItWasDrawn",
                         [](Twins& tw) {
                           tw.frame(0xFF102030, 1, 0xFFFFFFFF);
                           // The texture is destroyed between two frames, so the following frame
                           // runs after the handle is gone on both devices.
                           tw.each([&](RenderDevice& d) { d.destroyTexture(tw.texture); });
                           tw.frame(0xFF000000, 4, 0xFFFFFFFF);
                         }}),
    caseName);

}  // namespace
}  // namespace nk
