#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pass_runner.h"
#include "platform/worker.h"

namespace nk {
namespace {

// A virtual-clock run's share of each animation frame, so the page stays responsive.
constexpr double kBatchMs = 12;

// Puts an ARGB frame on the page's canvas.
EM_JS(void, showFramePixels, (const uint8_t* rgba, int width, int height), {
  const canvas = Module['canvas'];
  if (canvas.width != width || canvas.height != height) {
    canvas.width = width;
    canvas.height = height;
  }
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  canvas.getContext('2d').putImageData(new ImageData(pixels.slice(), width, height), 0, 0);
});

EM_JS(void, tellPageTheEnd, (int status), {
  if (Module['onGameEnd']) Module['onGameEnd'](status);
});

void showFrame(RenderDevice& device) {
  const std::vector<uint32_t> argb = device.readFrame();
  std::vector<uint8_t> rgba(argb.size() * 4);
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint32_t p = argb[i];
    rgba[i * 4] = static_cast<uint8_t>(p >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(p);
    rgba[i * 4 + 3] = 255;
  }
  showFramePixels(rgba.data(), device.width(), device.height());
}

// One animation frame of the run; the run itself is gone once it ended.
void animationFrame(void* state) {
  auto* run = static_cast<PassRun*>(state);
  const double start = emscripten_get_now();
  bool going = run->pass();
  while (going && run->virtualFrames != nullptr && emscripten_get_now() - start < kBatchMs)
    going = run->pass();
  if (run->virtualFrames != nullptr) showFrame(*run->virtualFrames);
  runWorkerRounds();
  if (going) return;
  emscripten_cancel_main_loop();
  const int status = run->over();
  delete run;
  tellPageTheEnd(status);
}

}  // namespace

int runPasses(const PassRun& run) {
  // The page's animation frames call it; nothing waits here, so the page needs no threads.
  emscripten_set_main_loop_arg(animationFrame, new PassRun(run), 0, 0);
  return 0;
}

}  // namespace nk
