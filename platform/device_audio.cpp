/*
 * Implements AudioOutput on SDL2_mixer. Waves are Mix_Chunks kept in a map under ids counting up
 * from 1, so 0 never names one. Channels start at zero and are added one at a time. The stream
 * hook runs through Mix_HookMusic via a static trampoline. Pausing combines an atomic flag, read
 * on the audio thread, with Mix_Pause for the effect channels.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

#include "platform/audio_output.h"
#include "platform/files.h"

namespace nk {
namespace {

class DeviceAudio final : public AudioOutput {
 public:
  ~DeviceAudio() override {
    // Unhooking comes first so the audio thread stops calling into this object, and halting comes
    // before any chunk is freed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  WaveId loadWave(const std::string& gamePath) override {
    Mix_Chunk* chunk = Mix_LoadWAV(nativePath(gamePath).c_str());
    if (chunk == nullptr) return 0;
    chunks_[nextWave_] = chunk;
    return nextWave_++;
  }
  void freeWave(WaveId wave) override {
    const auto it = chunks_.find(wave);
    if (it == chunks_.end()) return;
    // Any channel still playing this chunk is halted before the chunk is freed.
    for (int c = 0; c < channels_; ++c) {
      if (Mix_GetChunk(c) == it->second) Mix_HaltChannel(c);
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
  }
  double waveSeconds(WaveId wave) const override {
    const auto it = chunks_.find(wave);
    if (it == chunks_.end()) return 0.0;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Length is bytes over bytes per second: at 22050 Hz, stereo, 16-bit that is 88200 bytes a
    // second, so an alen of 44100 lasts 0.5 seconds.
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? it->second->alen / bytesPerSecond : 0.0;
  }
  int addChannel() override {
    // Mix_AllocateChannels returns the count it reached; a shortfall means failure, and the new
    // channel's index is the old count.
    if (Mix_AllocateChannels(channels_ + 1) != channels_ + 1) return -1;
    return channels_++;
  }
  bool startWave(int channel, WaveId wave) override {
    const auto it = chunks_.find(wave);
    if (it == chunks_.end() || Mix_PlayChannel(channel, it->second, 0) != channel) return false;
    // An effect started while nobody listens waits with the others.
    if (paused_) Mix_Pause(channel);
    return true;
  }
  void haltChannel(int channel) override { Mix_HaltChannel(channel); }
  bool setGains(int channel, double left, double right) override {
    // Gains are clamped and scaled to 0..255: 0.5 gives lround(127.5) = 128.
    auto level = [](double g) { return static_cast<Uint8>(std::lround(std::clamp(g, 0.0, 1.0) * 255)); };
    return Mix_SetPanning(channel, level(left), level(right)) != 0;
  }
  double seconds() const override {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }
  void setStreamHook(StreamHook hook) override {
    Mix_HookMusic(nullptr, nullptr);  // waits for a running hook to return
    hook_ = std::move(hook);
    if (hook_) Mix_HookMusic(&DeviceAudio::mixStream, this);
  }
  void setPaused(bool paused) override {
    // exchange returns the previous state, so a repeated call changes nothing.
    if (paused_.exchange(paused) == paused) return;
    if (paused) {
      Mix_Pause(-1);
    } else {
      Mix_Resume(-1);
    }
  }
  bool paused() const override { return paused_; }

 private:
  // Paused, the tunes' buffers stand still until it goes on.
  static void mixStream(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<DeviceAudio*>(self);
    // One stereo 16-bit frame is 4 bytes, so a 4096-byte buffer holds 1024 frames.
    if (!audio.paused_) audio.hook_(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 4);
  }

  std::map<WaveId, Mix_Chunk*> chunks_;
  WaveId nextWave_ = 1;
  int channels_ = 0;
  StreamHook hook_;
  std::atomic<bool> paused_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> openDeviceAudio(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Exactly the tunes' stream format, so the stream hook needs no conversion.
  if (Mix_OpenAudioDevice(AudioOutput::kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    error = std::string("no sound (") + Mix_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Starting from no channels, addChannel hands out 0, 1, 2 and so on.
  Mix_AllocateChannels(0);
  return std::make_unique<DeviceAudio>();
}

}  // namespace nk
