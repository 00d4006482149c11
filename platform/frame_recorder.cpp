/*
 * Records each frame's drawing as commands instead of sending them to the target, and hands the
 * finished frame to a policy at present. Once a frame lacks a clear, or binds a texture that is
 * about to change, drawThrough replays what was kept and the rest of the frame is passed straight
 * on. Every bind carries its texture's version, so two equal command lists draw equal pixels.
 */
#include "platform/frame_recorder.h"

#include <algorithm>

namespace nk {

uint64_t FrameRecorder::version(TextureId id) const {
  auto it = versions_.find(id);
  // Created textures get versions from 1 up, so 0 marks an id that was never created here or has
  // been destroyed.
  return it == versions_.end() ? 0 : it->second;
}

void FrameRecorder::clear(uint32_t argb) {
  if (through_) return target_.clear(argb);
  // Whatever the frame drew before is gone; the state it set is not.
  current_.commands = {blend_, FrameCommands::Bind{bound_, version(bound_)}, FrameCommands::Clear{argb}};
  cleared_ = true;
}

void FrameRecorder::setBlend(BlendFactor src, BlendFactor dst) {
  blend_ = {src, dst};
  if (through_) return target_.setBlend(src, dst);
  current_.commands.emplace_back(blend_);
}

void FrameRecorder::bindTexture(TextureId id) {
  bound_ = id;
  if (through_) return target_.bindTexture(id);
  current_.commands.emplace_back(FrameCommands::Bind{id, version(id)});
}

void FrameRecorder::drawFan(const QuadVertices& quad) {
  if (through_) return target_.drawFan(quad);
  current_.commands.emplace_back(quad);
}

void FrameRecorder::drawThrough() {
  if (through_) return;
  policy_.flush(target_);
  current_.replay(target_);
  current_.commands.clear();
  // After the replay, the target receives the recorder's current blend and texture, so commands
  // sent straight to it from here on draw with the same state.
  target_.setBlend(blend_.src, blend_.dst);
  target_.bindTexture(bound_);
  through_ = true;
}

void FrameRecorder::present() {
  // A frame that did not start with a clear draws over whatever the target holds: its commands
  // alone do not say what it looks like.
  if (!cleared_) drawThrough();
  if (through_) {
    target_.present();
    policy_.presentedThrough();
  } else {
    policy_.present(current_, target_);
  }
  current_.commands.clear();
  cleared_ = through_ = false;
}

void FrameRecorder::beforeTextureChange(TextureId id) {
  policy_.flush(target_);
  const bool boundThisFrame =
      std::any_of(current_.commands.begin(), current_.commands.end(), [id](const auto& command) {
        const auto* bind = std::get_if<FrameCommands::Bind>(&command);
        return bind != nullptr && bind->id == id;
      });
  if (boundThisFrame) drawThrough();
}

TextureId FrameRecorder::createTexture(int width, int height) {
  const TextureId id = target_.createTexture(width, height);
  if (id != 0) versions_[id] = ++lastVersion_;
  return id;
}

void FrameRecorder::updateTexture(TextureId id, const uint32_t* argb) {
  beforeTextureChange(id);
  // The texture gets a fresh version, so a new frame that binds its new contents never compares
  // equal to a kept or shown frame that bound the old ones.
  if (auto it = versions_.find(id); it != versions_.end()) it->second = ++lastVersion_;
  target_.updateTexture(id, argb);
}

void FrameRecorder::destroyTexture(TextureId id) {
  beforeTextureChange(id);
  versions_.erase(id);
  target_.destroyTexture(id);
}

bool FrameRecorder::reset() {
  policy_.targetReset();
  return target_.reset();
}

std::vector<uint32_t> FrameRecorder::readFrame() {
  policy_.flush(target_);
  return target_.readFrame();
}

}  // namespace nk
