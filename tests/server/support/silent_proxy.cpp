#include "server/support/silent_proxy.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace nk::scores::test {
namespace {

int connectUnix(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Moves what is waiting on `from` to `to`; false when either side is done.
bool pass(int from, int to) {
  char buffer[16384];
  const ssize_t n = recv(from, buffer, sizeof buffer, MSG_DONTWAIT);
  // MSG_DONTWAIT keeps a readiness that is only a hangup from blocking. A result of 0 (the peer
  // closed) or an error ends the pair.
  if (n <= 0) return false;
  // A partial send also counts as done, so the pair is closed and no bytes are lost out of order.
  return send(to, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) == n;
}

}  // namespace

SilentProxy::SilentProxy(std::string unixSocket) : target_(std::move(unixSocket)), silent_(target_.empty()) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 64) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

SilentProxy::~SilentProxy() {
  stop_ = true;
  thread_.join();
  for (const auto& [client, database] : pairs_) {
    close(client);
    close(database);
  }
  for (int fd : held_) close(fd);
  close(listener_);
}

void SilentProxy::serve() {
  while (!stop_) {
    std::vector<pollfd> watched{{listener_, POLLIN, 0}};
    // Once silent, pairs that were open stay in pairs_ but are no longer polled, so their bytes
    // stay unread until the destructor closes them.
    if (!silent_) {
      for (const auto& [client, database] : pairs_) {
        watched.push_back({client, POLLIN, 0});
        watched.push_back({database, POLLIN, 0});
      }
    }
    if (poll(watched.data(), watched.size(), 50) <= 0) continue;
    if ((watched[0].revents & POLLIN) != 0) {
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      // When the Unix socket refuses the connection, the client is held open and gets no answer,
      // as in silent mode.
      const int database = silent_ || client < 0 ? -1 : connectUnix(target_);
      if (database >= 0) {
        pairs_.emplace_back(client, database);
      } else if (client >= 0) {
        held_.push_back(client);
      }
    }
    if (silent_) continue;
    std::vector<std::pair<int, int>> open;
    // Pair k was watched at indices 2k+1 (client) and 2k+2 (database).
    for (size_t i = 1; i + 1 < watched.size(); i += 2) {
      const auto [client, database] = pairs_[(i - 1) / 2];
      const bool fromClient = (watched[i].revents & (POLLIN | POLLHUP)) != 0;
      const bool fromDatabase = (watched[i + 1].revents & (POLLIN | POLLHUP)) != 0;
      if ((fromClient && !pass(client, database)) || (fromDatabase && !pass(database, client))) {
        close(client);
        close(database);
      } else {
        open.emplace_back(client, database);
      }
    }
    // Those accepted in this round were not watched yet.
    open.insert(open.end(), pairs_.begin() + static_cast<ptrdiff_t>((watched.size() - 1) / 2), pairs_.end());
    pairs_ = std::move(open);
  }
}

}  // namespace nk::scores::test
