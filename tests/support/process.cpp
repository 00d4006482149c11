/*
 * Starts programs for tests with posix_spawnp, with standard input on /dev/null, output and errors
 * sent to descriptors given by the caller, and an environment made from this process's own.
 * Process owns one child. It caches the exit status once the child has been reaped, so running(),
 * waitForExit() and stop() can be called again and again. runProgram() sends output and errors
 * through one pipe and collects them under a time limit. runToEnd() waits on a Process and kills
 * it when it runs too long. An exit by signal, a kill on timeout and a child that can no longer be
 * waited for all give -1.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX asks us to declare it

namespace nk::test {
namespace {

// Inherited entries are dropped when their name is changed or unset, and the changes are appended
// at the end. An entry with no '=' counts as a name in full.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes,
                                         const std::vector<std::string>& unset) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (!changes.contains(name) && std::find(unset.begin(), unset.end(), name) == unset.end())
      env.push_back(entry);
  }
  for (const auto& [name, value] : changes) env.push_back(name + "=" + value);
  return env;
}

// The pointers are valid only while strings lives and is not resized; the list ends with the null
// that exec expects.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Starts the program as set up, with its standard output on outFd and its errors on errFd.
pid_t spawn(const Process::Setup& setup, int outFd, int errFd) {
  std::vector<std::string> args = setup.args;
  std::vector<std::string> env = environmentWith(setup.env, setup.unset);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
  // The chdir happens in the child before exec, so a relative program name is looked up after the
  // folder change.
  if (!setup.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, setup.dir.c_str());
  pid_t pid = -1;
  auto argv = pointers(args);
  auto envp = pointers(env);
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(in);
  if (error != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
  return pid;
}

int openForWriting(const std::string& file) {
  // An empty file name throws the output away.
  const std::string path = file.empty() ? "/dev/null" : file;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + path);
  return fd;
}

}  // namespace

Process::Process(const Setup& setup) {
  const int out = openForWriting(setup.output);
  // With no separate errors file, errors go to the output file through the same descriptor.
  const int err = setup.errors.empty() ? out : openForWriting(setup.errors);
  try {
    pid_ = spawn(setup, out, err);
  } catch (...) {
    ::close(out);
    if (err != out) ::close(err);
    throw;
  }
  ::close(out);
  // The parent closes its ends whether or not the spawn worked; the child keeps its duplicates.
  if (err != out) ::close(err);
}

Process::~Process() { stop(); }

// A zero limit makes a single non-blocking check.
bool Process::running() { return !waitForExit(milliseconds(0)); }

void Process::signal(int number) {
  if (running()) ::kill(pid_, number);
}

std::optional<int> Process::waitForExit(milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!status_) {
    int raw = 0;
    const pid_t done = ::waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) {
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    } else if (done < 0) {
      // waitpid fails when the child has been reaped elsewhere or is not this process's child; the
      // status then becomes -1 so the loop ends.
      status_ = -1;  // not ours to wait for any more
    } else if (std::chrono::steady_clock::now() >= end) {
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(milliseconds(10));
    }
  }
  return status_;
}

int Process::stop(milliseconds grace) {
  if (running()) ::kill(pid_, SIGTERM);
  // The child gets grace to exit after SIGTERM before SIGKILL is sent.
  if (const auto status = waitForExit(grace)) return *status;
  ::kill(pid_, SIGKILL);
  return *waitForExit(seconds(60));
}

Finished runProgram(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                    milliseconds limit, const std::string& folder) {
  int pipeFds[2];
  // O_CLOEXEC keeps the pipe out of other children; dup2 in the child gives the duplicates without
  // that flag.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  pid_t pid = -1;
  try {
    pid = spawn({.args = args, .env = env, .dir = folder}, pipeFds[1], pipeFds[1]);
  } catch (...) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    throw;
  }
  ::close(pipeFds[1]);
  Finished result;
  const auto end = std::chrono::steady_clock::now() + limit;
  bool killed = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now());
    pollfd p{pipeFds[0], POLLIN, 0};
    // The time left is counted again each round, so the whole run is held to one limit and not one
    // limit per read.
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) == 0) {
      ::kill(pid, SIGKILL);
      killed = true;
      break;
    }
    char buffer[4096];
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    // 0 is end of output; an error also ends the reading.
    if (n <= 0) break;
    result.output.append(buffer, static_cast<size_t>(n));
  }
  ::close(pipeFds[0]);
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  // A killed run gives -1 even if the child managed to exit just before the kill.
  result.status = !killed && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

int runToEnd(const Process::Setup& setup, milliseconds limit) {
  Process process(setup);
  if (const auto status = process.waitForExit(limit)) return *status;
  // Zero grace: stop() checks once after SIGTERM and then sends SIGKILL.
  process.stop(milliseconds(0));  // overran: killed
  return -1;
}

}  // namespace nk::test
