#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include "platform/shell.h"
#include "platform/wide_text.h"

namespace nk {
namespace {

std::wstring windowsPath(const std::string& name) {
  std::wstring path = wideFromUtf8(name);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return path;
}

bool endsWithExe(const std::wstring& path) {
  return path.size() > 4 &&
         CompareStringOrdinal(path.c_str() + path.size() - 4, 4, L".exe", 4, TRUE) == CSTR_EQUAL;
}

bool shellOpen(const std::wstring& target) {
  // ShellExecute's result above 32 means it started something.
  return reinterpret_cast<INT_PTR>(
             ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

// The program itself, not whatever the shell would make of its name: its path quoted as the first
// word of its command line, the parameters as they are.
bool startProgram(const std::wstring& path, const std::wstring& parameters) {
  std::wstring commandLine = L"\"" + path + L"\"";
  if (!parameters.empty()) commandLine += L" " + parameters;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace

bool openWithSystem(const std::string& name, const std::string& parameters) {
  if (isInternetShortcut(name)) {
    const auto url = shortcutFileUrl(name);
    return url && shellOpen(wideFromUtf8(*url));
  }
  const std::wstring path = windowsPath(name);
  if (endsWithExe(path)) return startProgram(path, wideFromUtf8(parameters));
  return shellOpen(path);
}

}  // namespace nk
