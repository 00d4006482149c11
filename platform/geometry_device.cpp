/*
 * Implements the game's render and window device on SDL's renderer, drawing each quad as two
 * triangles with SDL_RenderGeometry. Textures live in textures_ under ids handed out from 1, so 0
 * can mean failure. bindTexture selects the texture for later drawFan calls, and setBlend stores a
 * mode that is applied at each draw. markLost flags the device, so status reports NeedsReset until
 * reset destroys every texture and clears the flag. offersCustomBlending probes whether the
 * renderer accepts the custom blend modes at all.
 */
#include "platform/geometry_device.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace nk {
namespace {

// The switch names every listed factor; the final return only catches a value outside the
// enumeration.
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

// Result is src times the source plus dst times the target, for colour and alpha alike.
SDL_BlendMode compose(BlendFactor src, BlendFactor dst) {
  // The target has no alpha of its own worth keeping: alpha follows the colour factors.
  return SDL_ComposeCustomBlendMode(toSdl(src), toSdl(dst), SDL_BLENDOPERATION_ADD, toSdl(src), toSdl(dst),
                                    SDL_BLENDOPERATION_ADD);
}

class GeometryDevice final : public RenderDevice, public WindowDevice {
 public:
  // The logical size has SDL scale the width by height picture to the output. maxTexture_ takes
  // the smaller of the two limits so one check covers both sides. A renderer reporting 0 keeps the
  // default of 4096.
  GeometryDevice(SDL_Renderer* renderer, int width, int height)
      : renderer_(renderer), width_(width), height_(height) {
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
      maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
  }
  // Textures are destroyed first, then the renderer this device owns.
  ~GeometryDevice() override {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    SDL_DestroyRenderer(renderer_);
  }

  int width() const override { return width_; }
  int height() const override { return height_; }
  void clear(uint32_t argb) override {
    // Only the low 24 bits are used, and the clear is always opaque.
    SDL_SetRenderDrawColor(renderer_, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, 255);
    SDL_RenderClear(renderer_);
  }
  void beginScene() override {}
  void endScene() override {}
  void present() override {
    SDL_RenderPresent(renderer_);
    ++presented_;
  }
  uint64_t presentedFrames() const override { return presented_; }
  void setBlend(BlendFactor src, BlendFactor dst) override { mode_ = compose(src, dst); }
  // An unknown id, 0 included, binds nothing, so the following quads draw untextured.
  void bindTexture(TextureId id) override {
    auto it = textures_.find(id);
    bound_ = it == textures_.end() ? nullptr : it->second.texture;
  }
  // Indices 0,1,2 and 0,2,3 split the four corners, taken in fan order, into two triangles that
  // share the 0–2 diagonal.
  void drawFan(const QuadVertices& quad) override {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      const auto& q = quad[static_cast<size_t>(i)];
      // Our pixel centres lie on whole numbers, SDL's at +0.5.
      v[i].position = SDL_FPoint{q.x + 0.5f, q.y + 0.5f};
      // The colour is ARGB. For example, 0x80FF0000 gives red 255, green 0, blue 0 and alpha 128.
      v[i].color = SDL_Color{static_cast<Uint8>(q.color >> 16), static_cast<Uint8>(q.color >> 8),
                             static_cast<Uint8>(q.color), static_cast<Uint8>(q.color >> 24)};
      v[i].tex_coord = SDL_FPoint{q.u, q.v};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // The mode goes on the texture for a textured quad and on the draw mode for a plain one. It is
    // set at each draw because setBlend may have changed it since the last one.
    if (bound_ != nullptr) {
      SDL_SetTextureBlendMode(bound_, mode_);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, mode_);
    }
    SDL_RenderGeometry(renderer_, bound_, v, 4, kIndices, 6);
  }
  int maxTextureSize() const override { return maxTexture_; }
  TextureId createTexture(int width, int height) override {
    // A size outside 1..maxTexture_ gives id 0, as does a failed create.
    if (width < 1 || height < 1 || width > maxTexture_ || height > maxTexture_) return 0;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) return 0;
    // Nearest sampling keeps pixels sharp when the logical size scales the picture.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const TextureId id = nextTexture_++;
    // width is kept for the row pitch updateTexture needs.
    textures_.emplace(id, Texture{texture, width});
    return id;
  }
  void updateTexture(TextureId id, const uint32_t* argb) override {
    auto it = textures_.find(id);
    // argb must cover the whole texture. The pitch is width*4 bytes, so a texture 256 wide gives
    // 1024.
    if (it != textures_.end()) SDL_UpdateTexture(it->second.texture, nullptr, argb, it->second.width * 4);
  }
  void destroyTexture(TextureId id) override {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    // Unbinding first keeps drawFan from using a destroyed texture.
    if (bound_ == it->second.texture) bound_ = nullptr;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  }
  DeviceStatus status() override { return lost_ ? DeviceStatus::NeedsReset : DeviceStatus::Ready; }
  // The textures are gone with the old device; their owners make them again from their pictures.
  bool reset() override {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    textures_.clear();
    bound_ = nullptr;
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    lost_ = false;
    return true;
  }
  bool texturesSurviveReset() const override { return false; }
  std::vector<uint32_t> readFrame() override { return {}; }
  RenderDevice& device() override { return *this; }
  void markLost() override { lost_ = true; }
  int refreshRate() const override { return displayRefreshRate(renderer_); }

 private:
  struct Texture {
    SDL_Texture* texture;
    int width;
  };

  SDL_Renderer* renderer_;
  int width_, height_;
  int maxTexture_ = 4096;  // when the renderer does not say
  std::unordered_map<TextureId, Texture> textures_;
  // Starts at 1 so that 0 stays free to mean no texture.
  TextureId nextTexture_ = 1;
  SDL_Texture* bound_ = nullptr;
  // Ordinary alpha blending applies until setBlend is called.
  SDL_BlendMode mode_ = compose(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha);
  bool lost_ = false;
  uint64_t presented_ = 0;
};

}  // namespace

std::unique_ptr<WindowDevice> makeGeometryDevice(SDL_Renderer* renderer, int width, int height) {
  return std::make_unique<GeometryDevice>(renderer, width, height);
}

// Both modes must be accepted on a 1x1 probe texture. Zero/SrcColor multiplies the target by the
// source, and InvDestColor/Zero scales the source by the target's inverse.
bool offersCustomBlending(SDL_Renderer* renderer) {
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  // If no probe texture can be made, the test cannot run, and custom blending counts as not
  // offered.
  if (probe == nullptr) return false;
  const bool ok = SDL_SetTextureBlendMode(probe, compose(BlendFactor::Zero, BlendFactor::SrcColor)) == 0 &&
                  SDL_SetTextureBlendMode(probe, compose(BlendFactor::InvDestColor, BlendFactor::Zero)) == 0;
  SDL_DestroyTexture(probe);
  return ok;
}

}  // namespace nk
