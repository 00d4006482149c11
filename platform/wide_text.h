#pragma once
#include <string>
#include <string_view>

namespace nk {

// (Windows only) UTF-8 and the UTF-16 of Windows' wide calls; a sequence that is not valid comes out as
// U+FFFD.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

}  // namespace nk
