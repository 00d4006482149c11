#include "platform/virtual_host.h"

#include <utility>

namespace nk {

bool VirtualHost::closeIfAsked(WindowEvents& events) {
  if (!std::exchange(closeRequested_, false) || !events.closeQuery()) return false;
  events.closing();
  return true;
}

PassEnd VirtualHost::pass(WindowEvents& events) {
  clock_.set(passes_++ * (VirtualClock::kFrequency / kPassesPerSecond));
  deliverPosted(events);
  PassEnd end;
  if (closeIfAsked(events)) {
    end.closed = true;
    return end;
  }
  app_.idle();
  end.idled = true;
  end.quit = std::exchange(quitRequested_, false);
  // The frame may have asked to close the window (the promotion screen with nothing to show).
  if (!end.quit) end.closed = closeIfAsked(events);
  return end;
}

}  // namespace nk
