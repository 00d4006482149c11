#pragma once
#include <cstdint>

#include "platform/application.h"
#include "platform/clock.h"

namespace nk {

// The idle steps of a pass that must not wait (a browser's animation frame): every step that has
// come due by `now`, each run with the clock set to its own time, so the frame timers fire as
// often as on a clock that ran on by itself; at most a tenth of a second's worth. After a longer
// stall (a page in the background) the clock jumps to now and one step runs, which a frame timer
// cuts short and counts as slow, as it does on the desktop. The clock is left at now.
void runDueSteps(Application& app, VirtualClock& clock, int64_t now);

}  // namespace nk
