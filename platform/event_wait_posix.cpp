/*
 * Uses SDL's own timed wait; a null event leaves the event queued.
 */
#include <SDL_events.h>

#include "platform/event_wait.h"

namespace nk {

bool waitForEvent(int timeoutMs) { return SDL_WaitEventTimeout(nullptr, timeoutMs) != 0; }

}  // namespace nk
