/*
 * Adapts libopenmpt to ModPlayer. A module is parsed from the whole file held in memory, the loop
 * option maps to the repeat count, and rendering reads interleaved 16-bit stereo.
 */
#include <libopenmpt/libopenmpt.hpp>

#include <sstream>

#include "audio/mod_player.h"

namespace nk {
namespace {

class OpenMptPlayer final : public ModPlayer {
 public:
  bool loadModule(const std::string& data) override {
    // The old module is released first, so a failed load leaves none and render returns 0.
    module_.reset();
    try {
      module_ = std::make_unique<openmpt::module>(data.data(), data.size(), log_);
    } catch (const std::exception&) {
      return false;  // not a module: renders nothing
    }
    // Options set before any module existed take effect here.
    applyOptions();
    return true;
  }
  void releaseModule() override { module_.reset(); }
  void setSampleRate(int rate) override { rate_ = rate; }
  size_t render(uint8_t* buffer, size_t bytes) override {
    if (!module_) return 0;
    // There are 4 bytes per frame, so 8192 bytes asks for 2048 frames, and a trailing partial
    // frame is left unwritten.
    const size_t frames =
        module_->read_interleaved_stereo(rate_, bytes / 4, reinterpret_cast<int16_t*>(buffer));
    return frames * 4;
  }
  void setOptions(uint32_t options) override {
    options_ = options;
    applyOptions();
  }
  uint32_t options() const override { return options_; }

 private:
  void applyOptions() {
    // A repeat count of -1 repeats for ever, and 0 plays once.
    if (module_) module_->set_repeat_count((options_ & kLoopOption) != 0 ? -1 : 0);
  }

  std::ostringstream log_;  // libopenmpt's chatter stays out of the game's output
  std::unique_ptr<openmpt::module> module_;
  int rate_ = 44100;
  uint32_t options_ = 0;
};

}  // namespace

std::unique_ptr<ModPlayer> makeOpenMptPlayer() { return std::make_unique<OpenMptPlayer>(); }

}  // namespace nk
