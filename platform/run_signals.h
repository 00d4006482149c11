#pragma once

namespace nk {

// Signals that steer a run from outside, as test drivers and session managers send them:
// SIGTERM, SIGINT and SIGHUP end the run at the end of a pass, its snapshot written and, unless
// its passes are counted (--frames), Config.cfg saved (a logout must not lose scores); SIGUSR1
// asks for the snapshot at once, SIGUSR2 takes the window's render device away as a system may
// (its textures are lost and the game resets it). On Windows the console's events end the run
// and the named event "Local\nokturo-snapshot-PID" asks for the snapshot. Installed at start,
// before anything else can take the signals.
void installRunSignals();

// An end was asked for.
bool quitSignalled();

// A snapshot was asked for since the last call.
bool takeSnapshotRequest();

// The device's loss was asked for since the last call.
bool takeDeviceLossRequest();

}  // namespace nk
