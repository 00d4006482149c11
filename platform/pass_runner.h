#pragma once
#include <functional>

#include "platform/render_device.h"

namespace nk {

// How a run's passes are driven.
struct PassRun {
  // Runs the next pass; false once the run is over.
  std::function<bool()> pass;
  // The run's end: what is left to do, and the exit status.
  std::function<int()> over;
  // A run on the virtual clock, which has no window of its own: in a browser it runs as many
  // passes as a few milliseconds of each animation frame hold, and the device's latest frame is
  // shown on the page after them. Nothing: a window's run, one pass an animation frame.
  RenderDevice* virtualFrames = nullptr;
};

// Desktop: runs the passes here and now and returns the end's exit status. Browser: returns 0 at
// once and runs them from the page's animation frames; the page learns of the end and its status.
int runPasses(const PassRun& run);

}  // namespace nk
