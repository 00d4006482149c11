#pragma once
#include <functional>
#include <memory>

namespace nk {

// A worker that runs its round again and again while resumed, until it is ended; created
// suspended. On the desktop it is a thread of its own and a round may wait for its work. A browser
// page runs no threads: there the rounds of every resumed worker run between two animation frames
// (runWorkerRounds), and a round must not wait.
class Worker {
 public:
  using Round = std::function<void(bool mayWait)>;

  explicit Worker(Round round);
  // Ends the worker and waits for a round in progress to finish.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void resume();
  // Takes effect between two rounds: a round in progress finishes.
  void suspend();
  void terminate();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// Browser: one round of every resumed worker, called between two animation frames.
void runWorkerRounds();

}  // namespace nk
