#pragma once
#include <functional>

#include "platform/worker.h"

namespace nk {

// A tune's worker: calls Callback again and again while resumed, until terminated. Created
// suspended. Suspend takes effect between two calls, so a call in progress finishes. The callback
// is told whether it may wait for its work (a browser's worker runs between frames and may not).
class TModPlugEventThread {
 public:
  using CallbackProc = std::function<void(bool mayWait)>;

  explicit TModPlugEventThread(CallbackProc callback) : worker_(std::move(callback)) {}
  // Terminates and waits for the worker to end.
  ~TModPlugEventThread() = default;
  TModPlugEventThread(const TModPlugEventThread&) = delete;
  TModPlugEventThread& operator=(const TModPlugEventThread&) = delete;

  void Resume() { worker_.resume(); }
  void Suspend() { worker_.suspend(); }
  void Terminate() { worker_.terminate(); }

 private:
  Worker worker_;
};

}  // namespace nk
