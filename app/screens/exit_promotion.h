#pragma once
#include <nlohmann/json_fwd.hpp>

#include "app/screens/screen.h"

namespace nk {

class Host;
class TNkGUI;
class TNkImageList;
class TNkScreen;
class TShareScreen;
struct AppState;

// The promotion screen at the very end, which lets the window close once its countdown is over.
class ExitPromotion final : public Screen {
 public:
  struct Parts {
    AppState& game;
    TNkGUI& gui;  // gives up the window's input for good
    TNkScreen& screen;
    TNkImageList& pictures;  // the promotion screen's own (ShareList)
    TShareScreen& promotion;
    Host& host;  // closes the window
  };
  explicit ExitPromotion(Parts parts) : parts_(parts) {}

  Transition enter() override;
  Transition tick() override;
  // A left click presses the buttons under it.
  void click(int x, int y) override;
  bool mayClose() override;

 private:
  Parts parts_;
};

// The promotion screen as the snapshot shows it: whether it shows, its countdown, the pointer
// and its buttons.
nlohmann::json describePromotion(const TShareScreen& promotion);

}  // namespace nk
