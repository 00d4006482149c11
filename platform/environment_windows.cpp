#include <windows.h>

#include <string>
#include <vector>

#include "platform/environment.h"
#include "platform/wide_text.h"

namespace nk {

// The wide environment: the narrow one is in the code page the system was set up with.
std::string environmentValue(const char* name) {
  const std::wstring wideName = wideFromUtf8(name);
  const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (size == 0) return "";
  std::vector<wchar_t> value(size);
  const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
  if (length == 0 || length >= size) return "";
  return utf8FromWide(std::wstring_view(value.data(), length));
}

}  // namespace nk
