#pragma once
#include <cstdint>
#include <vector>

#include "app/harness/script.h"
#include "platform/host.h"

namespace nk {

class TForm1;

// A script played into the game's loop: the input of pass n is posted to the host before the pass
// runs, its screenshots and dumps are taken after the pass's idle step.
class ScriptPlayer {
 public:
  // A script with pad commands plugs its pad in at once, through input.
  ScriptPlayer(const std::vector<ScriptEvent>& script, Host& host, const TForm1& form, WindowEvents& input);

  void before(int64_t pass);
  void after(int64_t pass);
  // A screenshot or dump could not be written.
  bool captureFailed() const { return captureFailed_; }

 private:
  void post(const ScriptEvent& event);
  bool capture(const ScriptEvent& event);

  const std::vector<ScriptEvent>& script_;
  Host& host_;
  const TForm1& form_;
  size_t next_ = 0;   // the first event of a later pass
  size_t first_ = 0;  // the first event of the pass that ran last
  bool captureFailed_ = false;
};

}  // namespace nk
