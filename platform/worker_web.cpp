#include <algorithm>
#include <vector>

#include "platform/worker.h"

namespace nk {

struct Worker::State {
  Round round;
  bool resumed = false;
};

namespace {

std::vector<Worker::State*>& workers() {
  static std::vector<Worker::State*> all;
  return all;
}

}  // namespace

Worker::Worker(Round round) : state_(std::make_unique<State>(State{std::move(round)})) {
  workers().push_back(state_.get());
}

Worker::~Worker() { std::erase(workers(), state_.get()); }

void Worker::resume() { state_->resumed = true; }
void Worker::suspend() { state_->resumed = false; }
void Worker::terminate() { state_->resumed = false; }

void runWorkerRounds() {
  // A round may end or suspend workers, its own too: go by a copy and look each one up again.
  const std::vector<Worker::State*> now = workers();
  for (Worker::State* state : now) {
    if (std::find(workers().begin(), workers().end(), state) != workers().end() && state->resumed)
      state->round(false);
  }
}

}  // namespace nk
