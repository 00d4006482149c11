#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/host.h"

namespace nk {

// The game's loop, a pass at a time. The window, a headless run, the tests, the soak and the
// benchmark all drive the game through it; a browser runs one pass an animation frame.
class GameLoop {
 public:
  using PassHook = std::function<void(int64_t pass)>;
  // `before` gets a pass's number before it runs (a script posts its input then), `after` once
  // its idle step has run (a script's screenshots and dumps).
  GameLoop(Host& host, WindowEvents& events, PassHook before = {}, PassHook after = {})
      : host_(host), events_(events), before_(std::move(before)), after_(std::move(after)) {}

  // Runs the next pass; false once the run is over: the window closed, or a signal or a quit
  // ended it, or, with a limit, that many passes have run.
  bool pass(std::optional<int64_t> limit = std::nullopt);

  int64_t lastPass() const { return lastPass_; }  // the last pass that ran; -1 before the first
  bool closed() const { return closed_; }

 private:
  Host& host_;
  WindowEvents& events_;
  PassHook before_, after_;
  int64_t next_ = 0;
  int64_t lastPass_ = -1;
  bool closed_ = false;
  bool over_ = false;
};

}  // namespace nk
