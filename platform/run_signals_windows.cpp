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

// The system's grace after the console closes or the session ends: it kills the process later.
constexpr DWORD kEndGraceMs = 5000;

// Ctrl+C, Ctrl+Break, the console's close box, log-off and shutdown all end the run as SIGTERM
// does. The handler runs on a thread of its own; for the close box, log-off and shutdown the
// process ends as soon as it returns, so it holds on while the loop saves and main returns.
BOOL WINAPI onConsoleEvent(DWORD event) {
  quitAsked = true;
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) Sleep(kEndGraceMs);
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
