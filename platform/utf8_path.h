#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace nk {

// The game keeps file names as UTF-8 strings. A standard path made straight from a string reads it
// in the C library's code page, which on Windows is never UTF-8 (a Cyrillic folder comes out as
// nonsense), so every path is made, and read back, through these.
std::filesystem::path utf8Path(std::string_view name);
std::string utf8Name(const std::filesystem::path& path);

}  // namespace nk
