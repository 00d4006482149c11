/*
 * Drives hostile HTTP clients at a freshly started server process and measures how well it holds
 * up. Raw is a bare loopback TCP socket with its own small reply reader. The loops endless,
 * keptAlive, idle, trickle and vandal each run on attacker threads, sharing the port, scale, stop
 * flag and AttackLog through an AttackContext. attackTable pairs each loop with server arguments,
 * allowed statuses and a thread count. runAttack starts the server and runs the attackers beside
 * normalClient's /health probe from another address. It then samples memory and a newcomer's
 * report, and times the SIGTERM shutdown before it stops the attackers.
 */
#include "server/support/attacks.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "server/support/report_load.h"
#include "server/support/score_client.h"

namespace nk::scores::test {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// HTTP/1.1 requires a Host header; every handwritten request carries this one.
constexpr const char* kHost = "Host: 127.0.0.1\r\n";

// A TCP connection to the server on 127.0.0.1 from a loopback address of our choice.
class Raw {
 public:
  // SOCK_CLOEXEC keeps the socket out of child processes such as the server. Binding to `from`
  // with port 0 picks the source address and lets the kernel choose the port. ok_ is true only if
  // socket, bind and connect all succeed.
  explicit Raw(int port, const char* from = "127.0.0.1")
      : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{}, server{};
    local.sin_family = server.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    server.sin_port = htons(static_cast<uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ok_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
          connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
  }
  ~Raw() {
    if (fd_ >= 0) close(fd_);
  }
  // Copies would close the same descriptor twice.
  Raw(const Raw&) = delete;
  Raw& operator=(const Raw&) = delete;

  bool ok() const { return ok_; }
  // False once the server stopped taking bytes within the wait, closed or reset.
  bool send(std::string_view data, int waitMs = 1000) {
    // Waits up to waitMs for room, sends what fits without blocking, and drops the sent prefix. A
    // poll timeout returns false but leaves ok_ set. A failed send marks the connection dead, and
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE in the test process.
    while (ok_ && !data.empty()) {
      pollfd p{fd_, POLLOUT, 0};
      if (poll(&p, 1, waitMs) <= 0) return false;
      const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n <= 0) return ok_ = false;
      data.remove_prefix(static_cast<size_t>(n));
    }
    return ok_;
  }
  // The next reply's status, its bytes counted; 0 when none came within the wait.
  int reply(int waitMs, long long& bytes) {
    std::string head;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    size_t end = std::string::npos;
    // Bytes past one reply stay in buffer_ for the next, which keep-alive loops rely on.
    while ((end = buffer_.find("\r\n\r\n")) == std::string::npos) {
      if (!fill(deadline)) return 0;
    }
    head = buffer_.substr(0, end + 4);
    buffer_.erase(0, end + 4);
    const size_t length = head.find("Content-Length: ");
    // 16 is the length of "Content-Length: "; only this spelling is found, and a head without it
    // counts as having no body.
    const size_t body = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
    // A body cut short by the deadline is counted and discarded as far as it came; the status is
    // still returned.
    while (buffer_.size() < body && fill(deadline)) {}
    bytes += static_cast<long long>(head.size() + std::min(body, buffer_.size()));
    buffer_.erase(0, std::min(body, buffer_.size()));
    // The status follows the 9 characters of "HTTP/1.1 "; any other status line gives 0.
    return head.starts_with("HTTP/1.1 ") ? std::atoi(head.c_str() + 9) : 0;
  }
  // Whether the server closed the connection.
  bool closed() {
    // A zero timeout makes this a check, not a wait. Readable with recv returning 0 or less means
    // end or error; pending data is discarded and answers false.
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) return false;
    char scratch[4096];
    return recv(fd_, scratch, sizeof scratch, MSG_DONTWAIT) <= 0;
  }

 private:
  bool fill(Clock::time_point deadline) {
    // The time left is recomputed on each call, so all the fills of one reply share a single
    // deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd p{fd_, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    char chunk[65536];
    const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<size_t>(n));
    return true;
  }

  int fd_;
  bool ok_ = false;
  std::string buffer_;
};

// A request that never ends: its start, then `filler` over and over. The reply is read once the
// server has had the start and a first helping.
void endless(AttackContext& c, const std::string& start, const std::string& filler) {
  // At least 64 KiB of whole fillers.
  const std::string helping = [&] {
    std::string text;
    while (text.size() < 65536) text += filler;
    return text;
  }();
  while (!c.stop) {
    Raw raw(c.port);
    raw.send(start);
    // A short wait, so a server that has stopped reading does not hold the loop up.
    raw.send(helping, 200);
    long long bytes = 0;
    // Records 0 when no reply comes within 2 s.
    c.log.status(raw.reply(2000, bytes));
    c.log.replyBytes += bytes;
    ++c.log.requests;
    // The rest of the 10 GB or million headers, for as long as the server takes them.
    for (int i = 0; i < 16 && !c.stop && raw.send(helping, 100); ++i) {}
  }
}

// Requests one after another on one kept-alive connection, as fast as they are answered.
void keptAlive(AttackContext& c, const std::function<std::string(uint64_t)>& request) {
  // One generator per thread; its numbers feed the request builder.
  std::mt19937_64 random(std::random_device{}());
  while (!c.stop) {
    Raw raw(c.port);
    while (!c.stop && raw.send(request(random()))) {
      long long bytes = 0;
      const int status = raw.reply(5000, bytes);
      c.log.status(status);
      c.log.replyBytes += bytes;
      ++c.log.requests;
      // No reply within 5 s, or a closed connection, ends this connection; the outer loop opens a
      // new one.
      if (status == 0) break;
    }
  }
}

std::string get(const std::string& target, const std::string& headers = "") {
  return "GET " + target + " HTTP/1.1\r\n" + kHost + headers + "\r\n";
}

std::string madeUpV4(uint64_t r) {
  return std::to_string(1 + r % 223) + "." + std::to_string((r >> 8) % 256) + "." +
         std::to_string((r >> 16) % 256) + "." + std::to_string((r >> 24) % 256);
}

void idle(AttackContext& c) {
  std::vector<std::unique_ptr<Raw>> held;
  // Recorded up front because these connections never get a reply.
  c.log.status(0);  // never a reply
  while (!c.stop) {
    // Every 20 ms, closed connections are dropped and the pool is topped back up to
    // idleConnections; each new one counts as a request.
    std::erase_if(held, [](const auto& raw) { return raw->closed(); });
    while (static_cast<int>(held.size()) < c.scale.idleConnections && !c.stop) {
      held.push_back(std::make_unique<Raw>(c.port));
      ++c.log.requests;
    }
    std::this_thread::sleep_for(20ms);
  }
}

void trickle(AttackContext& c) {
  const std::string request = get("/health");
  c.log.status(0);  // none before the request is whole
  while (!c.stop) {
    Raw raw(c.port);
    size_t sent = 0;
    // One byte per send, with trickleMilliseconds between bytes, checking stop every 10 ms. A
    // refused byte ends the request early.
    while (!c.stop && sent < request.size() && raw.send(request.substr(sent++, 1))) {
      for (auto until = Clock::now() + std::chrono::milliseconds(c.scale.trickleMilliseconds);
           !c.stop && Clock::now() < until;)
        std::this_thread::sleep_for(10ms);
    }
    ++c.log.requests;
    // A reply is read only once every byte has gone out.
    if (sent == request.size()) {
      long long bytes = 0;
      c.log.status(raw.reply(1000, bytes));
    }
  }
}

// One address, version queries and reports as fast as they go.
void vandal(AttackContext& c) {
  ScoreClient client("http://127.0.0.1:" + std::to_string(c.port));
  for (int32_t score = 5; !c.stop; score += 5) {
    // The score sent falls by 5 per report from 38995 and wraps round after 39000.
    const ScoreClient::Answer answer = client.send("Вандал", 39000 - score % 39000);
    c.log.status(answer.status);
    ++c.log.requests;
  }
}

// The normal client's /health: from 127.0.0.2, kept alive, every 20 ms.
void normalClient(int port, const std::atomic<bool>& stop, std::vector<double>& latencies, int& failures) {
  // A separate source address, so the server can tell this client from the attackers on 127.0.0.1.
  auto raw = std::make_unique<Raw>(port, "127.0.0.2");
  while (!stop) {
    const auto start = Clock::now();
    long long bytes = 0;
    // The latency is recorded even for failures. Any non-200, including 0 after a 10 s wait,
    // counts as a failure and opens a new connection.
    const int status = raw->send(get("/health")) ? raw->reply(10000, bytes) : 0;
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (status != 200) {
      ++failures;
      raw = std::make_unique<Raw>(port, "127.0.0.2");
    }
    std::this_thread::sleep_for(20ms);
  }
}

double highWaterMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // VmHWM is given in kB, so dividing by 1024 gives MB; stod stops at the " kB" unit. Returns 0
    // when the line is absent.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

}  // namespace

void AttackLog::status(int code) {
  // Attacker threads log at once; the set keeps each distinct code once.
  std::lock_guard guard(lock_);
  statuses_.insert(code);
}

std::set<int> AttackLog::statuses() const {
  std::lock_guard guard(lock_);
  return statuses_;
}

// Each row lists name, server arguments, allowed statuses, thread count and loop. It is built
// once, on first use.
const std::vector<Attack>& attackTable() {
  static const std::vector<Attack> table = {
      {"body_of_10_GB",
       {},
       {405},
       2,
       [](AttackContext& c) {
         endless(c, std::string("POST /health HTTP/1.1\r\n") + kHost + "Content-Length: 10000000000\r\n\r\n",
                 std::string(1024, 'a'));
       }},
      {"million_headers",
       {},
       {431},
       2,
       [](AttackContext& c) {
         endless(c, std::string("GET /health HTTP/1.1\r\n") + kHost, "X-Filler: aaaaaaaaaaaaaaaa\r\n");
       }},
      {"url_of_100_MB", {}, {414}, 2, [](AttackContext& c) { endless(c, "GET /", std::string(1024, 'a')); }},
      {"two_thousand_ranges",
       {},
       {200},
       2,
       [](AttackContext& c) {
         // One Range header asking for 2001 ranges: "0-" followed by 2000 ",0-".
         std::string ranges = "Range: bytes=0-";
         for (int i = 0; i < 2000; ++i) ranges += ",0-";
         std::string request = get("/api/scores?limit=1000", ranges + "\r\n");
         keptAlive(c, [&](uint64_t) { return request; });
       }},
      {"idle_connections", {}, {0}, 1, idle},
      {"trickled_requests", {}, {0, 200}, 16, trickle},
      {"made_up_addresses",
       {"--client-address-header", "X-Real-IP"},
       {400},
       2,
       [](AttackContext& c) {
         // The server is told to trust X-Real-IP, and each request claims a random IPv4 address.
         keptAlive(c, [](uint64_t r) {
           return get("/cgi/version.pl?hs&prg=Nokturo&inf=AAAAAAAA", "X-Real-IP: " + madeUpV4(r) + "\r\n");
         });
       }},
      {"rotating_ipv6",
       {"--client-address-header", "X-Real-IP"},
       {200, 429},
       2,
       [](AttackContext& c) {
         keptAlive(c, [](uint64_t r) {
           // All the addresses lie in the one /64 2001:db8:7:7::/64, varying only the fifth group.
           return get("/cgi/version.pl?version&prg=Nokturo",
                      "X-Real-IP: 2001:db8:7:7:" + std::to_string(r % 10000) + "::1\r\n");
         });
       }},
      {"escapes_in_the_address",
       {"--client-address-header", "X-Real-IP"},
       {200},
       1,
       [](AttackContext& c) {
         // Control characters in the trusted address header must still get a 200.
         keptAlive(c, [](uint64_t) { return get("/health", "X-Real-IP: \x1b]0;owned\x07\x1b[2J\r\n"); });
       }},
      {"one_address_many_scores",
       {"--reports-per-minute", "0", "--scores-per-day", "30"},
       {200, 429},
       2,
       vandal},
  };
  return table;
}

AttackOutcome runAttack(const Attack& attack, const AttackScale& scale,
                        const std::vector<std::string>& extraArgs, const std::filesystem::path& log) {
  std::vector<std::string> args = attack.serverArgs;
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  ServerProcess server(args, log);
  // The port is whatever follows the last colon of the server's URL.
  const int port = std::stoi(server.url().substr(server.url().rfind(':') + 1));
  std::atomic<bool> stopAttack = false, stopClient = false;
  AttackLog attackLog;
  std::vector<std::thread> attackers;
  std::vector<std::unique_ptr<AttackContext>> contexts;
  for (int i = 0; i < attack.threads; ++i) {
    // Held through unique_ptr so each context keeps its address while the vector grows; each
    // thread captures its own pointer.
    contexts.push_back(std::make_unique<AttackContext>(AttackContext{port, scale, stopAttack, attackLog}));
    attackers.emplace_back([&, context = contexts.back().get()] { attack.run(*context); });
  }
  std::vector<double> latencies;
  AttackOutcome outcome;
  // latencies and healthFailures are written by this thread and read only after join.
  std::thread client([&] { normalClient(port, stopClient, latencies, outcome.healthFailures); });
  std::this_thread::sleep_for(std::chrono::duration<double>(scale.seconds));
  // The probe stops first, so its figures cover only the time the server served.
  stopClient = true;
  client.join();
  const auto header = std::ranges::find(args, "--client-address-header");
  // Only when the server reads a client-address header; header + 1 is that flag's value. This runs
  // while the attack continues.
  if (header != args.end()) outcome.newcomerStored = newcomerReportStored(server.url(), *(header + 1));
  // Read before terminate, while the process's /proc entry still exists.
  outcome.peakRssMb = highWaterMb(server.pid());
  // What the attackers saw while the server served; once it stops they see it gone.
  outcome.statuses = attackLog.statuses();
  const auto stopping = Clock::now();
  // Shutdown is timed with the attackers still running; they are stopped only afterwards.
  server.terminate();
  outcome.stopSeconds = std::chrono::duration<double>(Clock::now() - stopping).count();
  stopAttack = true;
  for (std::thread& t : attackers) t.join();
  outcome.healthRequests = static_cast<int>(latencies.size());
  outcome.healthP99Ms = percentile(latencies, 0.99);
  outcome.requests = attackLog.requests;
  outcome.replyBytes = attackLog.replyBytes;
  return outcome;
}

bool newcomerReportStored(const std::string& url, const std::string& header) {
  httplib::Client client(url);
  httplib::Headers from;
  // A fixed address from a documentation range; with no header the request simply comes from this
  // host.
  if (!header.empty()) from.emplace(header, "198.51.100.77");
  const httplib::Result version = client.Get("/cgi/version.pl?version&prg=Nokturo", from);
  if (!version || version->status != 200) return false;
  // OK|program|version|seconds|token|
  std::string rest = version->body;
  // The token is the fifth field: four '|'-ended fields are cut off. For example, "OK|p|1|30|abc|"
  // leaves "abc|" and the token "abc".
  for (int field = 0; field < 4 && rest.find('|') != std::string::npos; ++field)
    rest.erase(0, rest.find('|') + 1);
  const std::string token = rest.substr(0, rest.find('|'));
  const httplib::Result report = client.Get(reportTarget(gameReport("Новичок", 100, token)), from);
  // Stored only if the reply body is exactly "OK".
  return report && report->body == "OK";
}

}  // namespace nk::scores::test
