#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "server/http_reply.h"

namespace nk::scores {

// A folder served read-only under /play/ (the game's browser build): the right Content-Type
// for each kind of file, index.html revalidated on every load and the rest cached with an ETag,
// nothing outside the folder and no hidden file, no file over kMaxFileBytes.
class StaticSite {
 public:
  static constexpr std::string_view kPrefix = "/play";
  static constexpr uint64_t kMaxFileBytes = uint64_t{256} << 20;

  // Throws std::runtime_error unless root is a folder.
  explicit StaticSite(const std::filesystem::path& root);

  static bool serves(std::string_view path) { return path == kPrefix || path.starts_with("/play/"); }
  // path: the request's path as sent (percent-encoded, no query); ifNoneMatch: that header.
  HttpReply serve(std::string_view path, std::string_view ifNoneMatch) const;

 private:
  std::filesystem::path root_;  // absolute, without links
};

// The Content-Type of a file name.
const char* contentTypeOf(std::string_view name);

}  // namespace nk::scores
