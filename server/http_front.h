#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>

struct MHD_Daemon;
struct MHD_Connection;

namespace nk::scores {

class ScoreService;
class StaticSite;
struct HttpReply;

// How much of the machine one client may hold. The defaults are what the server runs with.
struct HttpLimits {
  unsigned threads = 8;                 // event loops; none waits on an idle connection
  unsigned connections = 2000;          // open at once, in all
  unsigned perAddress = 32;             // open at once from one address; 0: no cap (behind a proxy)
  size_t connectionMemory = 32 * 1024;  // the request line and headers must fit in it (else 414, 431)
  unsigned idleSeconds = 5;             // a connection that sends or takes nothing for this long goes
  size_t maxHeaders = 64;               // more: 431
  size_t maxHeaderBytes = 8 * 1024;     // one header's name and value; more: 431
};

// The service over HTTP, on libmicrohttpd's event loops: bounded requests, bodies refused
// unread, GET and HEAD only, one log line per request. With a site, /play/ serves its files.
class HttpFront {
 public:
  // clientHeader: when not empty, the header a proxy in front puts the client's address in.
  HttpFront(ScoreService& service, const StaticSite* site, std::string clientHeader, std::ostream& log,
            HttpLimits limits = {});
  ~HttpFront();
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;

  // The port bound (a free one for port 0); throws std::runtime_error when it cannot bind.
  int bind(const std::string& host, int port);
  // Serves until stop(), from any thread; requests under way are finished first.
  void run();
  void stop();

  struct Request;  // one request's own state, from its request line to its end

 private:
  friend struct HttpCallbacks;  // libmicrohttpd's way in

  HttpReply answer(MHD_Connection* connection, const Request& request);
  std::string clientOf(MHD_Connection* connection) const;
  void writeLog(const Request& request);

  ScoreService& service_;
  const StaticSite* site_;
  const std::string clientHeader_;
  std::ostream& log_;
  const HttpLimits limits_;
  std::mutex logLock_;
  int listener_ = -1;
  std::mutex stopLock_;
  std::condition_variable stopped_;
  bool stopping_ = false;
};

}  // namespace nk::scores
