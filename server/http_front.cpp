/*
 * Serves HTTP with libmicrohttpd on a socket it binds itself. bind makes the listening socket and
 * returns its port; run hands that socket to a daemon, blocks until stop is called, then stops the
 * daemon. For each request, the URI callback allocates a Request, the request callback fills it in
 * and queues the reply made by answer, and the completed callback logs answered requests and frees
 * the Request. answer refuses everything but bodiless GET and HEAD requests within the header and
 * target limits, then hands the path to the static site or the score service.
 */
#include "server/http_front.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "server/client_address.h"
#include "server/http_reply.h"
#include "server/ranking.h"
#include "server/score_service.h"
#include "server/static_site.h"

namespace nk::scores {

// Per-request state, kept in libmicrohttpd's per-request pointer from the URI callback until the
// completed callback.
struct HttpFront::Request {
  std::string target;  // as sent
  std::string method, client, note;
  int status = 0;  // 0 until answered
  bool headersRead = false;
};

namespace {

constexpr size_t kMaxLoggedTarget = 200;
constexpr size_t kMaxLoggedClient = 64;
constexpr int kBacklog = 1024;

// What a log line shows of a request: printable ASCII, cut short.
std::string loggable(std::string_view text, size_t limit) {
  std::string out;
  // Each byte outside 0x20–0x7E, such as a tab or any UTF-8 byte, becomes '?'. A 250-byte target
  // logs as 200 characters followed by "...".
  for (char c : text.substr(0, limit)) out += c >= 0x20 && c < 0x7F ? c : '?';
  if (text.size() > limit) out += "...";
  return out;
}

std::string header(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value != nullptr ? value : "";
}

bool announcesBody(MHD_Connection* connection) {
  const std::string length = header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
  // Any Content-Length other than an empty or "0" value counts as a body, and so does any
  // Transfer-Encoding at all; "00" counts as a body too.
  return (!length.empty() && length != "0") || !header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).empty();
}

// Whether any header is too long, or there are too many.
bool headersTooLarge(MHD_Connection* connection, const HttpLimits& limits) {
  struct Count {
    size_t headers = 0, maxBytes = 0;
    bool tooLong = false;
  } count{0, limits.maxHeaderBytes, false};
  MHD_get_connection_values_n(
      connection, MHD_HEADER_KIND,
      [](void* cls, MHD_ValueKind, const char*, size_t keySize, const char*, size_t valueSize) {
        auto& c = *static_cast<Count*>(cls);
        ++c.headers;
        c.tooLong = c.tooLong || keySize + valueSize > c.maxBytes;
        return MHD_YES;
      },
      &count);
  return count.tooLong || count.headers > limits.maxHeaders;
}

MHD_Response* responseOf(HttpReply& reply) {
  // A file's descriptor is released to the response, which then owns it.
  if (reply.file.get() >= 0) return MHD_create_response_from_fd64(reply.fileSize, reply.file.release());
  auto* body = new std::string(std::move(reply.body));  // the response frees it
  return MHD_create_response_from_buffer_with_free_callback_cls(
      body->size(), body->data(), [](void* owned) { delete static_cast<std::string*>(owned); }, body);
}

// As many open files as the connections need, where the system lets us.
void allowConnections(unsigned connections) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  // Keeps 256 descriptors to spare beyond the connections: 1000 connections want 1256. The soft
  // limit is raised only up to the hard limit, and a failed setrlimit is ignored.
  const rlim_t wanted = connections + 256;
  if (files.rlim_cur < wanted) {
    files.rlim_cur = files.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, files.rlim_max);
    setrlimit(RLIMIT_NOFILE, &files);
  }
}

}  // namespace

HttpFront::HttpFront(ScoreService& service, const StaticSite* site, std::string clientHeader,
                     std::ostream& log, HttpLimits limits)
    : service_(service), site_(site), clientHeader_(std::move(clientHeader)), log_(log), limits_(limits) {}

HttpFront::~HttpFront() {
  if (listener_ >= 0) close(listener_);
}

int HttpFront::bind(const std::string& host, int port) {
  const std::string where = host + ":" + std::to_string(port);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr)
    throw std::runtime_error("cannot listen on " + where + ": no such address");
  const int fd = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  // Address reuse lets a restarted server bind at once; no port sharing, so a second server on a
  // busy port fails instead of quietly taking half the traffic.
  const int yes = 1;
  const bool bound = fd >= 0 && setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                     ::bind(fd, found->ai_addr, found->ai_addrlen) == 0 && listen(fd, kBacklog) == 0;
  freeaddrinfo(found);
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (!bound || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    // errno is read before close, which may change it.
    const std::string reason = strerror(errno);
    if (fd >= 0) close(fd);
    throw std::runtime_error("cannot listen on " + where + ": " + reason);
  }
  listener_ = fd;
  // Returns the port actually bound, which differs from the one asked for when that was 0.
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

struct HttpCallbacks {
  static void* requestLine(void*, const char* uri, MHD_Connection*) {
    // The URI callback runs first for each request, so its return value becomes the state every
    // later callback sees.
    auto* request = new HttpFront::Request;  // freed when the request is completed
    request->target = uri;
    return request;
  }

  static MHD_Result request(void* self, MHD_Connection* connection, const char*, const char* method,
                            const char*, const char*, size_t*, void** state) {
    auto& front = *static_cast<HttpFront*>(self);
    auto* request = static_cast<HttpFront::Request*>(*state);
    // Answered already, and still a body comes: it is not read, and the connection goes.
    if (request == nullptr || request->status != 0) return MHD_NO;
    // A request without a body is answered once it is whole, so that its connection can be kept;
    // one with a body at once, which closes the connection instead of reading the body.
    if (!request->headersRead) {
      // The first call comes once the headers are read. A bodiless request returns here and is
      // answered on the next call, after the request is whole.
      request->headersRead = true;
      if (!announcesBody(connection)) return MHD_YES;
    }
    request->method = method;
    request->client = front.clientOf(connection);
    HttpReply reply = front.answer(connection, *request);
    // A nonzero status marks the request as answered, so later calls for it return MHD_NO.
    request->status = reply.status;
    request->note = std::move(reply.note);
    MHD_Response* response = responseOf(reply);
    if (response == nullptr) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : reply.headers)
      MHD_add_response_header(response, name.c_str(), value.c_str());
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return queued;
  }

  static void completed(void* self, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    auto* request = static_cast<HttpFront::Request*>(*state);
    if (request == nullptr) return;
    // Only answered requests are logged, but every one is freed.
    if (request->status != 0) static_cast<HttpFront*>(self)->writeLog(*request);
    delete request;
    *state = nullptr;
  }
};

void HttpFront::run() {
  // Runs before the daemon starts, so that its threads can open as many sockets as the connection
  // limit allows.
  allowConnections(limits_.connections);
  MHD_Daemon* daemon = MHD_start_daemon(
      MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, &HttpCallbacks::request, this,
      MHD_OPTION_LISTEN_SOCKET, listener_, MHD_OPTION_THREAD_POOL_SIZE, limits_.threads,
      MHD_OPTION_CONNECTION_LIMIT, limits_.connections, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
      limits_.perAddress, MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits_.connectionMemory,
      MHD_OPTION_CONNECTION_TIMEOUT, limits_.idleSeconds, MHD_OPTION_URI_LOG_CALLBACK,
      &HttpCallbacks::requestLine, this, MHD_OPTION_NOTIFY_COMPLETED, &HttpCallbacks::completed, this,
      MHD_OPTION_END);
  if (daemon == nullptr) throw std::runtime_error("cannot start the HTTP server");
  // The daemon owns the socket now, so the destructor must not close it.
  listener_ = -1;  // the daemon's now
  std::unique_lock guard(stopLock_);
  // Blocks the calling thread until stop sets stopping_; meanwhile the daemon serves on its own
  // threads.
  stopped_.wait(guard, [&] { return stopping_; });
  guard.unlock();
  MHD_stop_daemon(daemon);
}

void HttpFront::stop() {
  {
    std::lock_guard guard(stopLock_);
    // Set under the lock so that a run thread between checking the flag and starting to wait
    // cannot miss the notify.
    stopping_ = true;
  }
  stopped_.notify_all();
}

HttpReply HttpFront::answer(MHD_Connection* connection, const Request& request) {
  // Refusals come in this order: method, body, header sizes, target length. Only a request that
  // passes all of them is routed.
  if (request.method != "GET" && request.method != "HEAD") {
    HttpReply reply = plainReply(405, "GET only\n");
    reply.headers.emplace_back("Allow", "GET, HEAD");
    return reply;
  }
  // Nothing here takes a body; one is refused unread, with the connection.
  if (announcesBody(connection)) {
    HttpReply reply = plainReply(413, "no body expected\n");
    reply.headers.emplace_back("Connection", "close");
    return reply;
  }
  if (headersTooLarge(connection, limits_)) return plainReply(431, "headers too large\n");
  if (request.target.size() > kMaxTargetLength) return plainReply(414, "request too long\n");
  // The query is cut off for the static site's lookup: "/index.html?x=1" looks up "/index.html".
  // The score service still gets the whole target.
  const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
  if (site_ != nullptr && StaticSite::serves(path))
    return site_->serve(path, header(connection, MHD_HTTP_HEADER_IF_NONE_MATCH));
  return service_.handle(request.target, request.client);
}

std::string HttpFront::clientOf(MHD_Connection* connection) const {
  // Behind a proxy, its header names the client; anything but an address is not believed.
  if (!clientHeader_.empty()) {
    std::string given = header(connection, clientHeader_.c_str());
    // A header value that clientKey cannot read as an IP address is ignored, and the peer's
    // address is used instead.
    if (clientKey(given)) return given;
  }
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  char text[INET6_ADDRSTRLEN] = "?";
  if (info != nullptr && info->client_addr != nullptr) {
    const sockaddr* peer = info->client_addr;
    if (peer->sa_family == AF_INET) {
      inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(peer)->sin_addr, text, sizeof text);
    } else if (peer->sa_family == AF_INET6) {
      inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(peer)->sin6_addr, text, sizeof text);
    }
  }
  // "?" remains when the peer is unknown or belongs to another address family.
  return text;
}

void HttpFront::writeLog(const Request& request) {
  std::string line = isoTime(ScoreService::systemSeconds()) + " " +
                     loggable(request.client, kMaxLoggedClient) + " " + loggable(request.method, 8) + " " +
                     loggable(request.target, kMaxLoggedTarget) + " " + std::to_string(request.status);
  if (!request.note.empty()) line += " (" + loggable(request.note, kMaxLoggedTarget) + ")";
  // The line is built before the lock is taken; the lock only keeps lines from the daemon's
  // threads from interleaving.
  std::lock_guard guard(logLock_);
  log_ << line << std::endl;
}

}  // namespace nk::scores
