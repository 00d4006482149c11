#include <SDL_hints.h>
#include <windows.h>

#include <atomic>
#include <string>

#include "platform/run_signals.h"

namespace nk {
namespace {

std::atomic<bool> quitAsked{false};
// Signalled from outside to ask for the snapshot; it resets itself when the loop sees it.
HANDLE snapshotEvent = nullptr;

// Ctrl+C, Ctrl+Break, the console's close box, log-off and shutdown all end the run the way
// --frames does. The handler runs on a thread of its own, so the loop is left to finish.
BOOL WINAPI onConsoleEvent(DWORD) {
  quitAsked = true;
  return TRUE;
}

}  // namespace

// Windows has no signals to ask for a snapshot with: a named event, "nokturo-snapshot-PID", stands in
// for SIGUSR1. Taking the device away is the system's own business here; nothing outside asks.
void installRunSignals() {
  // SDL's own SIGINT handler (the C library's answer to Ctrl+C) would turn it into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
  const std::wstring name = L"Local\\nokturo-snapshot-" + std::to_wstring(GetCurrentProcessId());
  snapshotEvent = CreateEventW(nullptr, FALSE, FALSE, name.c_str());
}

bool quitSignalled() { return quitAsked; }

bool takeSnapshotRequest() {
  return snapshotEvent != nullptr && WaitForSingleObject(snapshotEvent, 0) == WAIT_OBJECT_0;
}

bool takeDeviceLossRequest() { return false; }

}  // namespace nk
