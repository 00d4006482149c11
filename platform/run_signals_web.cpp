#include "platform/run_signals.h"

namespace nk {

// A page sends no signals: it reads the snapshot whenever it likes (snapshot_offer.h), and a run
// ends with the page.
void installRunSignals() {}
bool quitSignalled() { return false; }
bool takeSnapshotRequest() { return false; }
bool takeDeviceLossRequest() { return false; }

}  // namespace nk
