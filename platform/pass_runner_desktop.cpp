/*
 * Runs passes until one returns false, then returns the run's exit status.
 */
#include "platform/pass_runner.h"

namespace nk {

int runPasses(const PassRun& run) {
  while (run.pass()) {}
  return run.over();
}

}  // namespace nk
