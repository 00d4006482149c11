/*
 * Drives one effect through the audio output. Open takes a channel once and decodes the wave, and
 * Initialize opens on first use and marks the item ready. Play restarts the wave on its channel
 * and records the start time. Position and IsPlaying come from the output seconds since that
 * start, capped at the wave's length. Service restarts a running effect once that time reaches the
 * length.
 */
#include "audio/song_list.h"

#include <algorithm>
#include <stdexcept>

#include "audio/sound_levels.h"

namespace nk {

TSongListItem::~TSongListItem() { release(); }

void TSongListItem::SetVolume(int32_t volume) {
  volume_ = std::clamp(volume, 0, 100);
  applyGains(false);
}

void TSongListItem::SetPan(int32_t pan) {
  pan_ = std::clamp(pan, -100, 100);
  applyGains(true);
}

void TSongListItem::applyGains(bool reportFailure) {
  if (!playback_) return;
  // Volume and pan become one linear gain for each side.
  const StereoGains g = gainsFor(volumeToAttenuation(volume_), panToBalance(pan_));
  // A failed set is ignored on volume changes; only SetPan and Initialize report it.
  if (!output_.setGains(channel_, g.left, g.right) && reportFailure)
    throw std::runtime_error("Error setting Pan");
}

void TSongListItem::Initialize() {
  if (!Opened()) {
    Open(FileName);
    applyGains(true);
  }
  ready_ = true;
}

void TSongListItem::Open(const std::string& fileName) {
  // An empty name leaves the current playback as it was.
  if (fileName.empty()) return;
  release();
  // channel_ survives release, so reopening reuses the same channel.
  if (channel_ < 0) channel_ = output_.addChannel();
  if (channel_ < 0)
    throw std::runtime_error("Failed to initialise DirectX Audio. DirectX 8 may not be installed");
  playback_ = Playback{};
  // A wave id of 0 means the file could not be decoded; the playback still exists and plays
  // silently.
  playback_->wave = output_.loadWave(fileName);
}

void TSongListItem::release() {
  if (!playback_) return;
  output_.haltChannel(channel_);
  if (playback_->wave != 0) output_.freeWave(playback_->wave);
  playback_.reset();
}

void TSongListItem::rewindAndRun() {
  if (playback_->wave != 0 && !output_.startWave(channel_, playback_->wave)) {
    throw std::runtime_error("Error playing sound");
  }
  playback_->running = true;
  playback_->startedAt = output_.seconds();
}

void TSongListItem::Play() {
  // Before Initialize, or after a release, Play does nothing.
  if (!ready_ || !playback_) return;
  rewindAndRun();
}

void TSongListItem::Stop() {
  if (!playback_) return;
  output_.haltChannel(channel_);
  playback_->running = false;
}

double TSongListItem::Duration() const { return playback_ ? output_.waveSeconds(playback_->wave) : 0.0; }

double TSongListItem::Position() const {
  if (!playback_ || !playback_->running) return 0.0;
  // For example, started at 10.0 s with a 0.5 s wave: at 10.3 s this gives 0.3, and at 11.0 s it
  // is capped to 0.5, so IsPlaying turns false.
  return std::min(output_.seconds() - playback_->startedAt, Duration());
}

bool TSongListItem::IsPlaying() const { return Position() < Duration(); }

void TSongListItem::Service() {
  if (IsPlaying() || !playback_) return;
  // Rewinding a running effect sounds it again; a stopped one is already at 0 s.
  if (playback_->running) rewindAndRun();
}

}  // namespace nk
