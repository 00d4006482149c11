#include "audio/mod_list.h"

#include <algorithm>

#include "audio/nk_sound3d.h"
#include "platform/files.h"

namespace nk {
namespace {
// Bounds how long a worker takes to notice that it is told to end.
constexpr std::chrono::milliseconds kWaitLimit{500};
}  // namespace

TModListItem::~TModListItem() {
  Unload();
  Worker.reset();
  if (Buffer) Owner.SoundDevice().detach(*Buffer);
}

bool TModListItem::Playing() const { return loaded_ && Buffer->Playing(); }

void TModListItem::Load() {
  if (loaded_) return;  // a loaded tune's worker is using the player and the buffer
  Player = Owner.NewPlayer();
  if (Buffer) Owner.SoundDevice().detach(*Buffer);
  Buffer = std::make_unique<StreamBuffer>([this](int i) { Events.set(i); });
  Owner.SoundDevice().attach(*Buffer);
  Player->setSampleRate(AudioOutput::kSampleRate);
  BufferSize = static_cast<int32_t>(StreamBuffer::kBytes);
  if (!Worker) Worker = std::make_unique<TModPlugEventThread>([this](bool mayWait) { Service(mayWait); });
  // A missing or damaged file leaves a player with nothing to render: the tune stops at its first refill.
  Player->loadModule(readWholeFile(FileName).value_or(std::string()));
  loaded_ = true;
}

void TModListItem::Play() {
  if (!loaded_) Load();
  {
    std::lock_guard lock(Lock);
    const uint32_t options = Player->options();
    Player->setOptions(Loop ? options | ModPlayer::kLoopOption : options & ~ModPlayer::kLoopOption);
  }
  Buffer->fillSilence();
  Worker->Resume();
  Buffer->Play();
}

void TModListItem::Stop() {
  if (!loaded_) return;
  Buffer->Stop();
  Worker->Suspend();
}

void TModListItem::Unload() {
  if (!loaded_ || !Player) return;
  Stop();
  Worker->Terminate();
  Events.wake();
  Worker.reset();
  Player->releaseModule();
  Player.reset();
  loaded_ = false;
}

void TModListItem::Service(bool mayWait) {
  const int event = Events.wait(mayWait ? kWaitLimit : std::chrono::milliseconds(0));
  if (event >= 0) Refill(event);
}

void TModListItem::Refill(int event) {
  // Entering the second half frees the first, wrapping to the start frees the second.
  const size_t half = StreamBuffer::kHalf;
  const size_t offset = event == 1 ? 0 : half;
  const size_t length = event == 1 ? half : static_cast<size_t>(BufferSize) - half;
  staging_.assign(length, 0);
  size_t rendered = 0;
  {
    std::lock_guard lock(Lock);
    rendered = Player->render(staging_.data(), length);
  }
  Buffer->write(offset, staging_.data(), length);
  if (rendered == 0) Stop();
}

}  // namespace nk
