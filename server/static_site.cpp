/*
 * Serves the files of one folder as replies to request paths under kPrefix. serve first turns the
 * encoded path into a relative path with relativePath. It then opens the file without following a
 * final link and checks it is a regular file. Next it resolves the whole path again to confirm it
 * still lies under the root, which the constructor canonicalised once. The reply carries an ETag
 * built from size and modification time, a Content-Type from the file's ending, and the open
 * descriptor as its body. A matching If-None-Match turns it into a 304 without the descriptor.
 */
#include "server/static_site.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <utility>

#include "server/query.h"

namespace nk::scores {
namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 13> kTypes{{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".png", "image/png"},
    {".ico", "image/vnd.microsoft.icon"},
    {".json", "application/json"},
    {".css", "text/css; charset=utf-8"},
    {".svg", "image/svg+xml"},
    {".txt", "text/plain; charset=utf-8"},
    {".webmanifest", "application/manifest+json"},
    {".map", "application/json"},
}};

// The path below the site, decoded, or nothing when it could leave the folder or name a hidden
// file: every segment plain, none empty but the last, none starting with a dot.
std::optional<std::string> relativePath(std::string_view encoded) {
  // The checks run on the decoded text, so an escaped dot or slash cannot slip a hidden or empty
  // segment past the loop below. A NUL byte or a backslash anywhere refuses the path.
  std::optional<std::string> decoded = percentDecoded(encoded);
  if (!decoded || decoded->find_first_of(std::string_view("\0\\", 2)) != std::string::npos)
    return std::nullopt;
  std::string& path = *decoded;
  // Walks the segments one at a time. For example, "a//b" stops at start 2 with end 2, which is
  // not the end of the path, so it is refused. "a/" ends the loop with start 2 equal to the size,
  // so only the last segment may be empty.
  for (size_t start = 0; start < path.size();) {
    // find gives npos for the last segment; min clamps it to the size, so the next start passes
    // the end and the loop stops.
    const size_t end = std::min(path.find('/', start), path.size());
    if ((end == start && end != path.size()) || path[start] == '.') return std::nullopt;
    start = end + 1;
  }
  // A folder request, including the bare prefix with its slash, which arrives here empty, is
  // answered with that folder's index.html.
  if (path.empty() || path.back() == '/') path += "index.html";
  return path;
}

// Every refusal in serve except the size limit gives this same reply.
HttpReply notFound() { return plainReply(404, "not found\n"); }

// Formats in UTC with gmtime_r, giving for example "Thu, 01 Jan 1970 00:00:00 GMT" for 0. strftime
// returns the number of characters written, or 0 when they do not fit, which yields an empty
// string.
std::string httpDate(int64_t unixSeconds) {
  const auto seconds = static_cast<std::time_t>(unixSeconds);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[40];
  return std::string(text, std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts));
}

}  // namespace

// Any name whose ending is not in kTypes gets the generic binary type.
const char* contentTypeOf(std::string_view name) {
  for (const auto& [ending, type] : kTypes) {
    if (name.ends_with(ending)) return type;
  }
  return "application/octet-stream";
}

// Resolving links once here lets serve compare the root with canonical file paths component by
// component.
StaticSite::StaticSite(const std::filesystem::path& root) {
  std::error_code error;
  root_ = std::filesystem::canonical(root, error);
  if (error || !std::filesystem::is_directory(root_)) throw std::runtime_error("no folder " + root.string());
}

// Expects a path for which serves() is true.
HttpReply StaticSite::serve(std::string_view path, std::string_view ifNoneMatch) const {
  // Without the trailing slash, relative links in the page would resolve against the site's
  // parent, so the bare prefix is redirected.
  if (path == kPrefix) {
    HttpReply reply = plainReply(301, "");
    reply.headers.emplace_back("Location", "/play/");
    return reply;
  }
  // Skips "/play/": "/play/a.js" gives "a.js", and "/play/" gives an empty text that relativePath
  // turns into index.html.
  const std::optional<std::string> relative = relativePath(path.substr(kPrefix.size() + 1));
  if (!relative) return notFound();
  const std::filesystem::path file = root_ / *relative;
  // O_NOFOLLOW refuses only a link in the last component; links in folders on the way are caught
  // by the canonical check below.
  UniqueFd fd(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  struct stat info {};
  // fstat on the open descriptor, so the file checked is the very one that will be sent; folders,
  // devices and pipes are refused.
  if (fd.get() < 0 || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return notFound();
  // A link in a folder on the way must not lead out of the site either.
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(file, error);
  // mismatch compares whole components, so a sibling such as /site-old does not pass for a root of
  // /site; the root must be a full prefix of the real path.
  if (error || std::mismatch(root_.begin(), root_.end(), real.begin(), real.end()).first != root_.end())
    return notFound();
  const auto size = static_cast<uint64_t>(info.st_size);
  // The limit is 256 MiB; larger files are refused with 403 rather than 404.
  if (size > kMaxFileBytes) return plainReply(403, "file too large to serve\n");

  // For example, size 1200, seconds 1000 and nanoseconds 42 give "1200-1000.42" in quotes. The
  // nanoseconds are not padded.
  const std::string tag = "\"" + std::to_string(size) + "-" + std::to_string(info.st_mtim.tv_sec) + "." +
                          std::to_string(info.st_mtim.tv_nsec) + "\"";
  HttpReply reply = plainReply(200, "");
  reply.contentType = contentTypeOf(*relative);
  // The page names the other files; a new build must be seen at once, the rest may be kept.
  const bool page = relative->ends_with(".html");
  // Ranges are refused because the body is always the whole file.
  reply.headers = {{"ETag", tag},
                   {"Last-Modified", httpDate(info.st_mtim.tv_sec)},
                   {"Cache-Control", page ? "no-cache" : "public, max-age=3600"},
                   {"Accept-Ranges", "none"}};
  // A substring search, so a list of tags or a weak W/ prefix still matches. On a 304 the
  // descriptor is not moved into the reply and leaves scope here.
  if (ifNoneMatch.find(tag) != std::string_view::npos || ifNoneMatch == "*") {
    reply.status = 304;
    return reply;
  }
  // The size comes from the same fstat as the tag, so body length and ETag agree.
  reply.file = std::move(fd);
  reply.fileSize = size;
  return reply;
}

}  // namespace nk::scores
