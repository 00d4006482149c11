#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/virtual_host.h"
#include "support/recording_device.h"

namespace nk::test {

// A host on a virtual clock that writes down what it is asked to do; the device is a recording one
// unless a test hands in another.
class TestHost final : public VirtualHost {
 public:
  explicit TestHost(std::unique_ptr<RenderDevice> device = std::make_unique<RecordingDevice>())
      : device_(std::move(device)) {
    application().setErrorReport([this](const std::string& text) { showMessage(text, "Nokturo"); });
  }
  RenderDevice& device() override { return *device_; }
  void setCursorVisible(bool visible) override { cursorVisible.push_back(visible); }
  void setFullScreen(bool on) override { displayModes.push_back(on); }
  // Counted; the close box is pressed only where a test lets it be.
  void requestClose() override {
    ++closeRequests;
    if (closesWindow) VirtualHost::requestClose();
  }
  void requestQuit() override { ++quitRequests; }

  RecordingDevice& recording() { return static_cast<RecordingDevice&>(*device_); }

  std::vector<bool> displayModes, cursorVisible;
  std::vector<std::pair<std::string, std::string>> launches;
  int closeRequests = 0, quitRequests = 0;
  bool closesWindow = false;

 protected:
  void presentMessage(const std::string&, const std::string&) override {}
  void launch(const std::string& file, const std::string& parameters) override {
    launches.emplace_back(file, parameters);
  }

 private:
  std::unique_ptr<RenderDevice> device_;
};

}  // namespace nk::test
