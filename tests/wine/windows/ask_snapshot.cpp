// nk-ask-snapshot: asks every running nokturo.exe for its snapshot, as SIGUSR1 does on Linux, by
// setting the named event the game waits on. Exits with 1 when no game was asked.
#include <windows.h>
// after windows.h, which it needs
#include <tlhelp32.h>

#include <string>

int main() {
  HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (processes == INVALID_HANDLE_VALUE) return 1;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  int asked = 0;
  for (BOOL more = Process32FirstW(processes, &entry); more; more = Process32NextW(processes, &entry)) {
    if (lstrcmpiW(entry.szExeFile, L"nokturo.exe") != 0) continue;
    const std::wstring name = L"Local\\nokturo-snapshot-" + std::to_wstring(entry.th32ProcessID);
    if (HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str())) {
      asked += SetEvent(event) ? 1 : 0;
      CloseHandle(event);
    }
  }
  CloseHandle(processes);
  return asked > 0 ? 0 : 1;
}
