#pragma once
#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/frame_recorder.h"

namespace nk {

// The window's frames: the game draws a whole frame on every tick, 120 a second, and a frame
// reaches the display only when the display can show it (at most once a refresh) and only when
// it would change what is on screen.
class Pacing final : public FramePolicy {
 public:
  Pacing(const Clock& clock, int refreshHz);
  // The display's refresh rate changed (the window moved to another screen, say); 0: not known.
  void setRefreshRate(int hz);

  void present(FrameCommands& frame, RenderDevice& target) override;
  void presentedThrough() override;
  void flush(RenderDevice&) override {}
  void targetReset() override { shownKnown_ = false; }
  uint64_t presentedFrames() const override { return presented_; }

 private:
  int64_t now() const;
  void shown();

  const Clock& clock_;
  int64_t frequency_ = 1000;
  bool highRes_ = false;
  int64_t refreshTicks_ = 0;
  int64_t nextShowAt_ = INT64_MIN;
  FrameCommands shown_;
  bool shownKnown_ = false;  // shown_ is what the display shows
  uint64_t presented_ = 0;
};

// Headless frames: a run presents thousands of frames and reads back a handful, so each frame is
// kept as its commands and drawn only when it is read back, or when a texture it uses is about to
// change. The pixels read back are exactly those of a device that drew every frame.
class Deferral final : public FramePolicy {
 public:
  void present(FrameCommands& frame, RenderDevice& target) override;
  void presentedThrough() override { ++presented_; }
  void flush(RenderDevice& target) override;
  uint64_t presentedFrames() const override { return presented_; }

 private:
  // Presented frames not drawn yet, oldest first. Each begins with a clear, so only the last two
  // matter: they are the contents of the two swapped buffers.
  std::vector<FrameCommands> kept_;
  uint64_t presented_ = 0;
};

// A browser's frames: the page shows what the canvas holds when an animation frame ends, so of
// the game's steps in one animation frame only the last one's frame is drawn, at the frame's end
// (a flush), and only when it differs from the one shown.
class LatestFrame final : public FramePolicy {
 public:
  void present(FrameCommands& frame, RenderDevice& target) override;
  void presentedThrough() override;
  void flush(RenderDevice& target) override;
  void targetReset() override { shownKnown_ = false; }
  uint64_t presentedFrames() const override { return presented_; }

 private:
  FrameCommands latest_, shown_;
  bool waiting_ = false;     // latest_ is a frame not drawn yet
  bool shownKnown_ = false;  // shown_ is what the canvas shows
  uint64_t presented_ = 0;
};

}  // namespace nk
