#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/frame_commands.h"
#include "platform/render_device.h"

namespace nk {

// What becomes of a frame kept as its commands, once it is presented.
class FramePolicy {
 public:
  virtual ~FramePolicy() = default;
  // A whole frame, begun with a clear: draw it on the target and present it now, keep it for
  // later, or drop it. The policy may take the commands.
  virtual void present(FrameCommands& frame, RenderDevice& target) = 0;
  // A frame that went to the target as it came was presented there.
  virtual void presentedThrough() = 0;
  // Frames kept for later reach the target now: it is about to change a texture, or to be read.
  virtual void flush(RenderDevice& target) = 0;
  // The target was reset: whatever it showed is gone.
  virtual void targetReset() {}
  // The frames that reached the target, or that count as presented.
  virtual uint64_t presentedFrames() const = 0;
};

// A render device in front of another, the target, that keeps each frame as its commands until it
// is presented, when a policy decides what becomes of it. A frame that does not start with a
// clear, or that binds a texture about to change, goes through to the target as it comes from
// then on. Each texture's contents carry a version of their own, never reused, so that two equal
// frames draw equal pixels.
class FrameRecorder final : public RenderDevice {
 public:
  FrameRecorder(RenderDevice& target, FramePolicy& policy) : target_(target), policy_(policy) {}

  int width() const override { return target_.width(); }
  int height() const override { return target_.height(); }
  void clear(uint32_t argb) override;
  void beginScene() override { target_.beginScene(); }
  void endScene() override { target_.endScene(); }
  void present() override;
  uint64_t presentedFrames() const override { return policy_.presentedFrames(); }
  void setBlend(BlendFactor src, BlendFactor dst) override;
  void bindTexture(TextureId id) override;
  void drawFan(const QuadVertices& quad) override;
  int maxTextureSize() const override { return target_.maxTextureSize(); }
  TextureId createTexture(int width, int height) override;
  void updateTexture(TextureId id, const uint32_t* argb) override;
  void destroyTexture(TextureId id) override;
  DeviceStatus status() override { return target_.status(); }
  bool reset() override;
  bool texturesSurviveReset() const override { return target_.texturesSurviveReset(); }
  std::vector<uint32_t> readFrame() override;
  // Frames the policy kept for later reach the target now.
  void flush() { policy_.flush(target_); }

 private:
  // Kept frames, then what this frame recorded so far, reach the target; the rest of the frame
  // goes straight to it.
  void drawThrough();
  // A texture is about to change: no frame still to be drawn may see its new contents.
  void beforeTextureChange(TextureId id);
  uint64_t version(TextureId id) const;

  RenderDevice& target_;
  FramePolicy& policy_;
  FrameCommands current_;
  bool cleared_ = false;  // this frame began with a clear
  bool through_ = false;  // this frame goes straight to the target
  FrameCommands::Blend blend_{BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha};
  TextureId bound_ = 0;
  std::unordered_map<TextureId, uint64_t> versions_;
  uint64_t lastVersion_ = 0;
};

}  // namespace nk
