/*
 * Makes the Windows HTTP client with WinHTTP. One session holds the time-outs and cookies. Each
 * get widens the UTF-8 address, cracks it into host, port, path and scheme, opens a connection and
 * a request, sends the fixed headers, checks the status and reads the body in chunks. Every
 * failing step returns a reply whose error names the step and the WinHTTP error code. The scoped
 * Handles close whatever was opened, the request before its connection.
 */
#include <windows.h>
// after windows.h, which it needs
#include <winhttp.h>

#include <memory>

#include "platform/http_client.h"
#include "platform/wide_text.h"

namespace nk {
namespace {

struct HandleCloser {
  void operator()(HINTERNET h) const { WinHttpCloseHandle(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Must run right after the failing WinHTTP call, before anything else can change GetLastError.
HttpReply failure(const char* step) {
  const DWORD error = GetLastError();
  return {false, "", std::string(step) + " failed (WinHTTP error " + std::to_string(error) + ")"};
}

// The parts of a URL WinHTTP asks for one by one.
struct Target {
  std::wstring host, pathAndQuery;
  INTERNET_PORT port = 0;
  bool secure = false;
};

bool crack(const std::wstring& url, Target& target) {
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  // Lengths of -1 ask for pointers into url plus their lengths. They are copied out below while
  // url is still alive.
  parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) return false;
  target.host.assign(parts.lpszHostName, parts.dwHostNameLength);
  target.pathAndQuery.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
  // The extra info is the query, so /a followed by ?b=1 becomes /a?b=1.
  target.pathAndQuery.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  target.port = parts.nPort;
  // Any scheme but HTTPS is sent without TLS.
  target.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  return true;
}

// One session for the client's life: WinHTTP keeps a session's cookies, so the cookie the version
// reply sets goes back with the report, and it reuses the session's connections.
class WinHttpClient final : public HttpClient {
 public:
  // If the open fails, session_ stays empty, and every get then reports that.
  explicit WinHttpClient(std::chrono::seconds timeout) {
    session_.reset(WinHttpOpen(L"Mozilla/3.0 (compatible; Indy Library)", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                               WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session_) return;
    const int ms = static_cast<int>(std::chrono::milliseconds(timeout).count());
    // One time-out in milliseconds for resolving, connecting, sending and receiving; 10 s gives
    // 10000.
    WinHttpSetTimeouts(session_.get(), ms, ms, ms, ms);
    // The wait for the reply's first line has a limit of its own, 90 s unless set.
    DWORD responseMs = static_cast<DWORD>(ms);
    WinHttpSetOption(session_.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &responseMs, sizeof responseMs);
  }

  HttpReply get(const std::string& url) override {
    if (!session_) return failure("starting WinHTTP");
    Target target;
    if (!crack(wideFromUtf8(url), target)) return failure("reading the address");
    const Handle connection(WinHttpConnect(session_.get(), target.host.c_str(), target.port, 0));
    if (!connection) return failure("connecting");
    const Handle request(WinHttpOpenRequest(connection.get(), L"GET", target.pathAndQuery.c_str(), nullptr,
                                            WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                            target.secure ? WINHTTP_FLAG_SECURE : 0));
    if (!request) return failure("opening the request");
    const wchar_t* headers = L"Content-Type: text/html\r\nAccept: text/html, */*\r\n";
    // A length of -1 tells WinHTTP that the header string ends at its null.
    if (!WinHttpSendRequest(request.get(), headers, static_cast<DWORD>(-1), WINHTTP_NO_REQUEST_DATA, 0, 0, 0))
      return failure("sending the request");
    if (!WinHttpReceiveResponse(request.get(), nullptr)) return failure("waiting for the reply");
    // size goes in as the buffer's size and comes back as the bytes written.
    DWORD status = 0, size = sizeof status;
    if (!WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX))
      return failure("reading the reply's status");
    // Any status of 400 or above fails the request; below that, the body is read.
    if (status >= 400) return {false, "", "the server answered " + std::to_string(status)};
    return readBody(request.get());
  }

 private:
  // Reads chunks as they arrive until WinHTTP reports none left. A body that would pass
  // kLongestHttpBody fails as a whole rather than being cut.
  static HttpReply readBody(HINTERNET request) {
    std::string body;
    for (;;) {
      DWORD available = 0;
      if (!WinHttpQueryDataAvailable(request, &available)) return failure("reading the reply");
      if (available == 0) return {true, std::move(body), ""};
      // Written as a subtraction, which cannot wrap because body never grows past the bound.
      if (available > kLongestHttpBody - body.size()) return {false, "", "the reply is too long"};
      const size_t had = body.size();
      body.resize(had + available);
      DWORD read = 0;
      if (!WinHttpReadData(request, body.data() + had, available, &read)) return failure("reading the reply");
      // Trims the body to what was actually read, which may be less than available.
      body.resize(had + read);
    }
  }

  Handle session_;
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient(std::chrono::seconds timeout) {
  return std::make_unique<WinHttpClient>(timeout);
}

}  // namespace nk
