#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "audio/stream_buffer.h"

namespace nk {

// Mixes every attached tune buffer into the output's stream (the tunes' sound device).
class StreamMixer {
 public:
  void attach(StreamBuffer& buffer);
  void detach(StreamBuffer& buffer);
  // Audio thread: adds every playing buffer's next frames to mix.
  void mix(int16_t* mix, size_t frames);
  // The tunes' volume 0..100 on the effects' scale; 100, their own level, at first.
  void setVolume(int32_t volume);
  int32_t volume() const { return volume_; }

 private:
  std::mutex mutex_;
  std::atomic<int32_t> volume_ = 100;
  std::atomic<int32_t> gain_ = StreamBuffer::kFullGain;
  std::vector<StreamBuffer*> buffers_;
};

}  // namespace nk
