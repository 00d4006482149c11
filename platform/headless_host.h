#pragma once
#include "platform/frame_policies.h"
#include "platform/software_device.h"
#include "platform/virtual_host.h"

namespace nk {

// No window, no sound: a virtual clock, a software device of the window's size that draws only
// the frames read back, message boxes to standard error, shell requests only recorded.
class HeadlessHost final : public VirtualHost {
 public:
  HeadlessHost(int width, int height) : software_(width, height) {}

  RenderDevice& device() override { return frames_; }
  void setCursorVisible(bool) override {}
  void setFullScreen(bool) override {}

 protected:
  void presentMessage(const std::string& text, const std::string& caption) override;
  void launch(const std::string&, const std::string&) override {}

 private:
  SoftwareDevice software_;
  Deferral deferral_;
  FrameRecorder frames_{software_, deferral_};
};

}  // namespace nk
