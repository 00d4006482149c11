#include <SDL_events.h>
#include <windows.h>

#include "platform/event_wait.h"

// Windows 10 1803 and later; Debian's MinGW-w64 headers do not name it yet.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace nk {
namespace {

// One timer for the program's life; the high-resolution kind keeps to the millisecond.
HANDLE waitTimer() {
  static const HANDLE timer = [] {
    HANDLE t =
        CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    return t != nullptr ? t : CreateWaitableTimerW(nullptr, FALSE, nullptr);
  }();
  return timer;
}

}  // namespace

bool waitForEvent(int timeoutMs) {
  SDL_PumpEvents();
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return true;
  HANDLE timer = waitTimer();
  LARGE_INTEGER due;
  due.QuadPart = -static_cast<LONGLONG>(timeoutMs) * 10'000;  // relative, in 100 ns
  if (timer == nullptr || !SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
    return SDL_WaitEventTimeout(nullptr, timeoutMs) != 0;
  }
  // Input for the window wakes the wait as the timer does; SDL turns it into events on its next poll.
  return MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
         WAIT_OBJECT_0 + 1;
}

}  // namespace nk
