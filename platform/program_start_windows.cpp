#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <cstdio>

#include "platform/program_start.h"
#include "platform/wide_text.h"

namespace nk {
namespace {

// The game is a windowed program: started from a console it has no standard output of its own,
// and --help or an error would go nowhere. It writes into the console it was started from
// instead (which has already shown its prompt again). Output sent to a file or a pipe, as a test
// or `nokturo --help > help.txt` asks, stays there.
void reachTheConsole() {
  const bool outputGiven = GetStdHandle(STD_OUTPUT_HANDLE) != nullptr;
  const bool errorsGiven = GetStdHandle(STD_ERROR_HANDLE) != nullptr;
  if ((outputGiven && errorsGiven) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!outputGiven) std::freopen("CONOUT$", "w", stdout);
  if (!errorsGiven) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace

// The wide command line: the narrow one is in the system's code page.
std::vector<std::string> startProgram(int, char**) {
  reachTheConsole();
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(utf8FromWide(words[i]));
  LocalFree(words);
  return args;
}

}  // namespace nk
