/*
 * Runs the test HTTP server on a background thread. The constructor binds a loopback port and
 * starts serve(), which polls the listener and handles one connection at a time: handle() reads
 * only the request head, records it under lock_ and answers as mode_ says. The destructor raises
 * stop_, joins the thread, then closes held connections and the listener.
 */
#include "support/score_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace nk::test {
namespace {

// Listener poll interval; it bounds how long the destructor waits for serve() to notice stop_.
constexpr int kPollMs = 50;
// How long handle() waits for each further piece of the request head before going on with what it
// has.
constexpr int kReadLimitMs = 2000;

// A listening socket on a free loopback port.
int listenOnLoopback(int& port) {
  // The zeroed address has port 0, so bind lets the system pick a free port, and getsockname reads
  // the chosen one back.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, 8) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (fd >= 0) close(fd);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  return fd;
}

// Takes the target from the request line and the headers up to the blank line. Each line keeps a
// trailing \r after getline, so the blank line reads as "\r". Lines without a colon are skipped,
// and a repeated header keeps its last value.
ScoreServer::Request parseRequest(const std::string& head) {
  ScoreServer::Request r;
  std::istringstream in(head);
  std::string line, method;
  std::getline(in, line);
  std::istringstream(line) >> method >> r.target;
  while (std::getline(in, line) && line != "\r") {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    if (!value.empty() && value.back() == '\r') value.pop_back();
    r.headers[name] = value;
  }
  return r;
}

void sendAll(int fd, const std::string& data) {
  for (size_t sent = 0; sent < data.size();) {
    // MSG_NOSIGNAL keeps a client that has hung up from raising SIGPIPE; after an error or a
    // zero-byte send the rest is dropped.
    const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

ScoreServer::ScoreServer(std::string versionReply, Mode mode, std::string versionCookie)
    : versionReply_(std::move(versionReply)),
      mode_(mode),
      versionCookie_(std::move(versionCookie)),
      listener_(listenOnLoopback(port_)) {
  // Started last, once the listener and port are set, since serve() reads both.
  thread_ = std::thread([this] { serve(); });
}

ScoreServer::~ScoreServer() {
  stop_ = true;
  thread_.join();
  // Only after the join, since handle() adds to stalled_ on the server thread.
  for (int fd : stalled_) close(fd);
  close(listener_);
}

std::string ScoreServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<ScoreServer::Request> ScoreServer::requests() const {
  std::lock_guard guard(lock_);
  return requests_;
}

// Keeps the request's own values, not the expected ones, for the names kGameRequestHeaders lists;
// absent names are left out.
std::map<std::string, std::string> gameHeadersOf(const ScoreServer::Request& request) {
  std::map<std::string, std::string> out;
  for (const auto& wanted : kGameRequestHeaders) {
    if (const auto found = request.headers.find(wanted.first); found != request.headers.end())
      out.insert(*found);
  }
  return out;
}

void ScoreServer::serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, kPollMs) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection >= 0) handle(connection);
  }
}

void ScoreServer::handle(int connection) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    pollfd p{connection, POLLIN, 0};
    if (poll(&p, 1, kReadLimitMs) <= 0) break;
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<size_t>(n));
  }
  Request request = parseRequest(head);
  // A version query is recognised by "?version&" anywhere in the target.
  const bool version = request.target.find("?version&") != std::string::npos;
  {
    // Recorded before any answer, so stalled requests still show in requests().
    std::lock_guard guard(lock_);
    requests_.push_back(std::move(request));
  }
  if (mode_ == Mode::Stall) {
    // Held open until the destructor closes it.
    stalled_.push_back(connection);
    return;
  }
  const std::string body = version ? versionReply_ : "OK";
  const std::string status = mode_ == Mode::Fail      ? "500 Internal Server Error"
                             : mode_ == Mode::Missing ? "404 Not Found"
                                                      : "200 OK";
  const std::string cookie =
      version && !versionCookie_.empty() ? "Set-Cookie: " + versionCookie_ + "; Path=/\r\n" : "";
  // Fail and Missing change only the status line; the body is still sent.
  sendAll(connection, "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\n" + cookie + "Content-Length: " +
                          std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
  close(connection);
}

int unusedLoopbackPort() {
  int port = 0;
  close(listenOnLoopback(port));
  return port;
}

}  // namespace nk::test
