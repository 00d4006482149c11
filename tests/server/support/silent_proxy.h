#pragma once
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace nk::scores::test {

// A TCP port on 127.0.0.1 that passes every connection on to a Unix socket (the test cluster's
// PostgreSQL) until silence(): from then on it takes connections and bytes and answers nothing,
// as a database host that has gone quiet does. Without a socket it is silent from the start.
class SilentProxy {
 public:
  explicit SilentProxy(std::string unixSocket = "");
  ~SilentProxy();
  SilentProxy(const SilentProxy&) = delete;
  SilentProxy& operator=(const SilentProxy&) = delete;

  int port() const { return port_; }
  void silence() { silent_ = true; }

 private:
  void serve();

  const std::string target_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> silent_, stop_{false};
  std::vector<std::pair<int, int>> pairs_;  // client, database
  std::vector<int> held_;                   // taken while silent
  std::thread thread_;
};

}  // namespace nk::scores::test
