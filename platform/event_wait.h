#pragma once

namespace nk {

// Waits until the window system has an event for the game or timeoutMs have passed; true when an
// event came (it stays queued for SDL). SDL's own wait on Windows rests on a window timer, which
// fires 10 ms late at best and often 16: a frame of 8 ms would take twice as long.
bool waitForEvent(int timeoutMs);

}  // namespace nk
