#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace nk {

// The answer to a GET: the body as 8-bit text, or why there is none.
struct HttpReply {
  bool ok = false;
  std::string body;   // empty unless ok
  std::string error;  // set unless ok
};

using HttpDone = std::function<void(HttpReply)>;

// Plain HTTP GET with the game's fixed request headers.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Fails on any transport error and on an HTTP error status.
  virtual HttpReply get(const std::string& url) = 0;
  // The reply goes to done: at once, from get(), where a request may wait for its reply; later,
  // between two passes of the loop, where it must not (a browser's page never stops).
  virtual void request(const std::string& url, const HttpDone& done) { done(get(url)); }
};

// The system's client: libcurl on Linux, WinHTTP on Windows, fetch in a browser. One cookie store for the
// client's life, as a browser keeps one. A server that does not connect within the time-out, or that stops
// sending for that long, fails the request instead of holding the game.
std::unique_ptr<HttpClient> makeHttpClient(std::chrono::seconds timeout = std::chrono::seconds(10));

// Far more than any reply of the score server; a longer one fails the request.
constexpr size_t kLongestHttpBody = 1 << 20;

}  // namespace nk
