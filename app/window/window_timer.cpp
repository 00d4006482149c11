/*
 * Starts or kills one application timer as Enabled toggles; an id_ of zero means stopped.
 */
#include "app/window/window_timer.h"

namespace nk {

void WindowTimer::SetEnabled(bool value) {
  if (value == Enabled()) return;
  if (value) {
    id_ = app_.startTimer(interval_, [this] {
      if (OnTimer) OnTimer();
    });
  } else {
    app_.killTimer(id_);
    id_ = 0;
  }
}

}  // namespace nk
