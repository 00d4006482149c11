#include "audio/stream_mixer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace nk {
namespace {

// Two stereo frames of a tune mixed into a stream that already holds 1000 in every sample, at
// the tunes' volume: their own level adds them as they are (saturating), and volumes go on the
// effects' scale, where 50 is 3 dB down (a gain of 0.707).
TEST(StreamMixer, TheTunesAreMixedAtTheirVolume) {
  const struct {
    int32_t volume;
    std::vector<int16_t> mixed;
  } cases[] = {
      {100, {1100, 800, 32767, -31768}},
      {50, {1070, 858, 24170, -22172}},
      {0, {1000, 1000, 1000, 1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    StreamBuffer tune([](int) {});
    const int16_t samples[4] = {100, -200, 32767, -32768};
    tune.write(0, reinterpret_cast<const uint8_t*>(samples), sizeof samples);
    tune.Play();
    StreamMixer mixer;
    mixer.attach(tune);
    mixer.setVolume(c.volume);
    EXPECT_EQ(mixer.volume(), c.volume);
    std::vector<int16_t> stream(4, 1000);
    mixer.mix(stream.data(), 2);
    EXPECT_EQ(stream, c.mixed);
    mixer.detach(tune);
  }
}

}  // namespace
}  // namespace nk
