#pragma once
#include <unistd.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nk::scores {

inline constexpr const char* kPlainText = "text/plain; charset=utf-8";

// An open file that closes itself; handed on, it is the new owner's.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() {
    if (fd_ >= 0) close(fd_);
  }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

// What the server answers, whatever carries it: a body, or a whole file.
struct HttpReply {
  int status = 200;
  std::string contentType = kPlainText;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string note;  // for the log only: why the store failed
  UniqueFd file;     // sent instead of the body when open
  uint64_t fileSize = 0;
};

// A short plain-text refusal: its status and the reason that is the whole answer.
inline HttpReply plainReply(int status, std::string body) {
  return {status, kPlainText, std::move(body), {}, {}, {}, 0};
}

}  // namespace nk::scores
