#include <emscripten.h>

#include <memory>

#include "platform/http_client.h"

namespace nk {
namespace {

// A request on its way. Its reply is dropped when its client (and the host that owns it) has gone.
struct Pending {
  HttpDone done;
  std::weak_ptr<const bool> client;
};

// The browser's fetch, of the page's own origin unless the address names another; the reply's
// bytes or its failure come back through nk_http_reply. A server that does not answer within the
// time-out fails the request.
// clang-format off
EM_JS(void, startFetch, (const char* url, int timeoutMs, int longest, Pending* pending), {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeoutMs);
  const reply = (status, bytes) => {
    clearTimeout(timer);
    const length = bytes ? bytes.length : 0;
    const buffer = length ? _malloc(length) : 0;
    if (length) HEAPU8.set(bytes, buffer);
    _nk_http_reply(pending, status, buffer, length);
    if (buffer) _free(buffer);
  };
  fetch(UTF8ToString(url), {signal: controller.signal, cache: 'no-store', credentials: 'same-origin'})
    .then(response => {
      if (!response.ok) return reply(response.status, null);
      return response.arrayBuffer().then(body => {
        const tooLong = body.byteLength > longest;
        reply(tooLong ? -2 : 200, tooLong ? null : new Uint8Array(body));
      });
    })
    .catch(() => reply(-1, null));
});
// clang-format on

class FetchClient final : public HttpClient {
 public:
  explicit FetchClient(std::chrono::seconds timeout) : timeout_(timeout) {}

  // A page cannot wait for a reply: the request is made, and its reply comes later.
  HttpReply get(const std::string&) override {
    return {.ok = false, .body = {}, .error = "a page cannot wait for a reply"};
  }
  void request(const std::string& url, const HttpDone& done) override {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(timeout_).count();
    startFetch(url.c_str(), static_cast<int>(ms), static_cast<int>(kLongestHttpBody),
               new Pending{done, alive_});
  }

 private:
  std::chrono::seconds timeout_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient(std::chrono::seconds timeout) {
  return std::make_unique<FetchClient>(timeout);
}

}  // namespace nk

// status: 200 with the body; an HTTP error status; -1 no answer in time; -2 a body past the bound.
extern "C" EMSCRIPTEN_KEEPALIVE void nk_http_reply(nk::Pending* pending, int status, const char* body,
                                                   int length) {
  const std::unique_ptr<nk::Pending> owned(pending);
  if (owned->client.expired()) return;
  nk::HttpReply reply;
  if (status == 200) {
    reply.ok = true;
    reply.body.assign(body != nullptr ? body : "", static_cast<size_t>(length));
  } else {
    reply.error = status == -1   ? "no answer from the server"
                  : status == -2 ? "the reply is too long"
                                 : "HTTP status " + std::to_string(status);
  }
  owned->done(std::move(reply));
}
