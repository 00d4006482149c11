#include "platform/geometry_device.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace nk {
namespace {

SDL_BlendFactor toSdl(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFactor::InvSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::InvSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DestColor: return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::InvDestColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
  }
  return SDL_BLENDFACTOR_ONE;
}

SDL_BlendMode compose(BlendFactor src, BlendFactor dst) {
  // The target has no alpha of its own worth keeping: alpha follows the colour factors.
  return SDL_ComposeCustomBlendMode(toSdl(src), toSdl(dst), SDL_BLENDOPERATION_ADD, toSdl(src), toSdl(dst),
                                    SDL_BLENDOPERATION_ADD);
}

// The picture of a frame, drawn into and then shown in the window; alpha in it is not the window's.
SDL_Texture* makeFrameTexture(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* frame =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (frame == nullptr) return nullptr;
  SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
  if (SDL_SetRenderTarget(renderer, frame) != 0) {
    SDL_DestroyTexture(frame);
    return nullptr;
  }
  // Black until the first frame, should the window be shown before.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  return frame;
}

class GeometryDevice final : public RenderDevice, public WindowDevice {
 public:
  GeometryDevice(SDL_Renderer* renderer, SDL_Texture* frame, int width, int height)
      : WindowDevice(renderer, width, height), frame_(frame), width_(width), height_(height) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
      maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
  }
  ~GeometryDevice() override {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
  }

  int width() const override { return width_; }
  int height() const override { return height_; }
  void clear(uint32_t argb) override {
    SDL_SetRenderDrawColor(renderer(), (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, 255);
    SDL_RenderClear(renderer());
  }
  void beginScene() override {}
  void endScene() override {}
  void present() override {
    showAgain();
    ++presented_;
  }
  uint64_t presentedFrames() const override { return presented_; }
  void setBlend(BlendFactor src, BlendFactor dst) override { mode_ = compose(src, dst); }
  void bindTexture(TextureId id) override {
    auto it = textures_.find(id);
    bound_ = it == textures_.end() ? nullptr : it->second.texture;
  }
  void drawFan(const QuadVertices& quad) override {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      const auto& q = quad[static_cast<size_t>(i)];
      // Our pixel centres lie on whole numbers, SDL's at +0.5.
      v[i].position = SDL_FPoint{q.x + 0.5f, q.y + 0.5f};
      v[i].color = SDL_Color{static_cast<Uint8>(q.color >> 16), static_cast<Uint8>(q.color >> 8),
                             static_cast<Uint8>(q.color), static_cast<Uint8>(q.color >> 24)};
      v[i].tex_coord = SDL_FPoint{q.u, q.v};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (bound_ != nullptr) {
      SDL_SetTextureBlendMode(bound_, mode_);
    } else {
      SDL_SetRenderDrawBlendMode(renderer(), mode_);
    }
    SDL_RenderGeometry(renderer(), bound_, v, 4, kIndices, 6);
  }
  int maxTextureSize() const override { return maxTexture_; }
  TextureId createTexture(int width, int height) override {
    if (width < 1 || height < 1 || width > maxTexture_ || height > maxTexture_) return 0;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) return 0;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const TextureId id = nextTexture_++;
    textures_.emplace(id, Texture{texture, width});
    return id;
  }
  void updateTexture(TextureId id, const uint32_t* argb) override {
    auto it = textures_.find(id);
    if (it != textures_.end()) SDL_UpdateTexture(it->second.texture, nullptr, argb, it->second.width * 4);
  }
  void destroyTexture(TextureId id) override {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    if (bound_ == it->second.texture) bound_ = nullptr;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  }
  DeviceStatus status() override {
    return lost_ || frame_ == nullptr ? DeviceStatus::NeedsReset : DeviceStatus::Ready;
  }
  // The textures are gone with the old device, the frame's picture too; their owners make them
  // again from their pictures.
  bool reset() override {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    textures_.clear();
    bound_ = nullptr;
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    frame_ = makeFrameTexture(renderer(), width_, height_);
    lost_ = false;
    return frame_ != nullptr;
  }
  bool texturesSurviveReset() const override { return false; }
  std::vector<uint32_t> readFrame() override { return {}; }
  RenderDevice& device() override { return *this; }
  void markLost() override { lost_ = true; }
  // The frame is drawn into its own picture, which the window then shows.
  void showAgain() override {
    if (frame_ == nullptr) return;
    SDL_SetRenderTarget(renderer(), nullptr);
    showPicture(frame_);
    SDL_SetRenderTarget(renderer(), frame_);
  }

 private:
  struct Texture {
    SDL_Texture* texture;
    int width;
  };

  SDL_Texture* frame_;
  int width_, height_;
  int maxTexture_ = 4096;  // when the renderer does not say
  std::unordered_map<TextureId, Texture> textures_;
  TextureId nextTexture_ = 1;
  SDL_Texture* bound_ = nullptr;
  SDL_BlendMode mode_ = compose(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
  bool lost_ = false;
  uint64_t presented_ = 0;
};

}  // namespace

std::unique_ptr<WindowDevice> makeGeometryDevice(SDL_Renderer* renderer, int width, int height) {
  SDL_Texture* frame = makeFrameTexture(renderer, width, height);
  if (frame == nullptr) return nullptr;
  return std::make_unique<GeometryDevice>(renderer, frame, width, height);
}

bool offersCustomBlending(SDL_Renderer* renderer) {
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (probe == nullptr) return false;
  const bool ok = SDL_SetTextureBlendMode(probe, compose(BlendFactor::Zero, BlendFactor::SrcColor)) == 0 &&
                  SDL_SetTextureBlendMode(probe, compose(BlendFactor::InvDestColor, BlendFactor::Zero)) == 0;
  SDL_DestroyTexture(probe);
  return ok;
}

}  // namespace nk
