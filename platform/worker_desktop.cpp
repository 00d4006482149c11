/*
 * Runs a worker's round on a thread of its own. The thread sleeps on a condition variable while
 * suspended, runs rounds back to back while resumed, and leaves once terminated. The destructor
 * terminates the thread and joins it.
 */
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/worker.h"

namespace nk {

struct Worker::State {
  explicit State(Round r) : round(std::move(r)), thread([this] { run(); }) {}

  void run() {
    for (;;) {
      {
        std::unique_lock lock(mutex);
        // Rounds run outside the lock, so suspend only holds back the next round, never the one in
        // progress.
        wake.wait(lock, [this] { return terminated || !suspended; });
        if (terminated) return;
      }
      round(true);
    }
  }

  const Round round;
  std::mutex mutex;
  std::condition_variable wake;
  bool suspended = true;
  bool terminated = false;
  std::thread thread;  // last: starts once everything above is set
};

Worker::Worker(Round round) : state_(std::make_unique<State>(std::move(round))) {}

Worker::~Worker() {
  terminate();
  state_->thread.join();
}

void Worker::resume() {
  std::lock_guard lock(state_->mutex);
  state_->suspended = false;
  state_->wake.notify_all();
}

void Worker::suspend() {
  std::lock_guard lock(state_->mutex);
  state_->suspended = true;
}

void Worker::terminate() {
  std::lock_guard lock(state_->mutex);
  state_->terminated = true;
  state_->wake.notify_all();
}

}  // namespace nk
