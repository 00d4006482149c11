/*
 * Stands in for an audio device that makes no sound. It keeps each loaded wave's length, read from
 * its file, numbers waves and channels, takes play and gain calls as no-ops, and tells time from
 * the given clock.
 */
#include <map>

#include "platform/audio_output.h"
#include "platform/files.h"
#include "platform/wave_length.h"

namespace nk {
namespace {

class SilentAudio final : public AudioOutput {
 public:
  explicit SilentAudio(const Clock& clock) : clock_(clock) {}

  // Ids start at 1, so 0 can mean the file's length could not be read; ids only grow, so a freed
  // one is not handed out again.
  WaveId loadWave(const std::string& gamePath) override {
    const auto length = waveFileSeconds(nativePath(gamePath));
    if (!length) return 0;
    lengths_[nextWave_] = *length;
    return nextWave_++;
  }
  void freeWave(WaveId wave) override { lengths_.erase(wave); }
  // An unknown or freed wave counts as 0 seconds long.
  double waveSeconds(WaveId wave) const override {
    const auto it = lengths_.find(wave);
    return it == lengths_.end() ? 0.0 : it->second;
  }
  int addChannel() override { return channels_++; }
  bool startWave(int, WaveId) override { return true; }
  void haltChannel(int) override {}
  bool setGains(int, double, double) override { return true; }
  // With a positive counter frequency the time is counter over frequency (25,000,000 ticks at
  // 10,000,000 a second is 2.5 s); otherwise it is milliseconds over 1000.
  double seconds() const override {
    int64_t frequency = 0;
    if (clock_.queryFrequency(frequency) && frequency > 0)
      return static_cast<double>(clock_.counter()) / frequency;
    return clock_.milliseconds() / 1000.0;
  }
  void setStreamHook(StreamHook) override {}
  void setPaused(bool paused) override { paused_ = paused; }
  bool paused() const override { return paused_; }

 private:
  const Clock& clock_;
  std::map<WaveId, double> lengths_;
  WaveId nextWave_ = 1;
  int channels_ = 0;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> makeSilentAudio(const Clock& clock) {
  return std::make_unique<SilentAudio>(clock);
}

}  // namespace nk
