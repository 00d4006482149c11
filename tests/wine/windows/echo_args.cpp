// nk-echo-args: stands in for a program the game starts (fscommand\wgame.exe): writes the command
// line it was given, as UTF-8, into args.txt beside itself.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

int main() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring folder(self, length);
  folder.resize(folder.find_last_of(L'\\') + 1);
  const wchar_t* line = GetCommandLineW();
  std::string utf8(
      static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, line, -1, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line, -1, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
  utf8.pop_back();  // the terminating zero
  std::ofstream(std::filesystem::path(folder + L"args.txt"), std::ios::binary) << utf8;
  return 0;
}
