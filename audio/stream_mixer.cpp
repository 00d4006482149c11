/*
 * Holds the attached buffers in a list under one mutex; mix keeps that lock while each buffer adds
 * its frames, so attach and detach wait for a mix in progress.
 */
#include "audio/stream_mixer.h"

#include <algorithm>

namespace nk {

void StreamMixer::attach(StreamBuffer& buffer) {
  std::lock_guard lock(mutex_);
  buffers_.push_back(&buffer);
}

void StreamMixer::detach(StreamBuffer& buffer) {
  std::lock_guard lock(mutex_);
  // std::erase removes every entry for this buffer, so one that was attached twice is gone after a
  // single detach.
  std::erase(buffers_, &buffer);
}

void StreamMixer::mix(int16_t* mix, size_t frames) {
  std::lock_guard lock(mutex_);
  for (StreamBuffer* b : buffers_) b->mixInto(mix, frames);
}

}  // namespace nk
