#include "audio/stream_mixer.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_levels.h"

namespace nk {

void StreamMixer::attach(StreamBuffer& buffer) {
  std::lock_guard lock(mutex_);
  buffers_.push_back(&buffer);
}

void StreamMixer::detach(StreamBuffer& buffer) {
  std::lock_guard lock(mutex_);
  std::erase(buffers_, &buffer);
}

void StreamMixer::mix(int16_t* mix, size_t frames) {
  std::lock_guard lock(mutex_);
  for (StreamBuffer* b : buffers_) b->mixInto(mix, frames, gain_);
}

void StreamMixer::setVolume(int32_t volume) {
  volume_ = std::clamp(volume, 0, 100);
  const double level = gainsFor(volumeToAttenuation(volume_), 0).left;
  gain_ = static_cast<int32_t>(std::lround(level * StreamBuffer::kFullGain));
}

}  // namespace nk
