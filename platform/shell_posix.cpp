/*
 * Opens files, programs and addresses on POSIX by spawning a child and never waiting for it. A
 * relative name gets "./" first. A shortcut is opened through its URL, and an executable file runs
 * itself; anything else goes to xdg-open.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

#include "platform/shell.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX asks us to declare it

namespace nk {
namespace {

bool spawnDetached(std::vector<std::string> args) {
  // Nobody waits for the child; let the system reap it.
  std::signal(SIGCHLD, SIG_IGN);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp looks a bare name up in PATH, which is why openWithSystem prefixes relative file
  // names.
  return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}

}  // namespace

std::string launchablePath(const std::string& path) {
  // For example, "notes.txt" becomes "./notes.txt" and "-x" becomes "./-x"; absolute and "./"
  // names stay as they are.
  if (path.empty() || path.front() == '/' || path.rfind("./", 0) == 0) return path;
  return "./" + path;
}

bool openWithSystem(const std::string& name, const std::string& parameters) {
  // A web address keeps its form; prefixing it would turn it into a file name.
  const std::string path = isWebAddress(name) ? name : launchablePath(name);
  if (isInternetShortcut(path)) {
    const auto url = shortcutFileUrl(path);
    return url && spawnDetached({"xdg-open", *url});
  }
  if (::access(path.c_str(), X_OK) == 0) {
    std::vector<std::string> args{path};
    // The parameters go as one argument, however many words they hold.
    if (!parameters.empty()) args.push_back(parameters);
    return spawnDetached(std::move(args));
  }
  return spawnDetached({"xdg-open", path});
}

}  // namespace nk
