/*
 * Runs the score server binary as a child process for tests, with its standard output and errors
 * in a log file. The ServerProcess constructor adds a loopback listen address on port 0, starts
 * the server and polls the log every 10 ms until the "listening on" line appears, then takes the
 * rest of that line as url(). It gives up after 60 seconds or when the child exits early.
 * terminate(), kill9() and the destructor all reap the child through wait(), which sets pid_ to -1
 * so the process is not stopped twice. runServerToEnd() is for runs that end on their own: it
 * blocks until exit and returns the status and the whole log.
 */
#include "server/support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace nk::scores::test {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(10);

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts the server with its output in the log. Should the test program die without stopping
// it, the kernel ends it too, so no stray server outlives a crashed test.
pid_t spawnServer(const std::vector<std::string>& args, const std::filesystem::path& log) {
  std::vector<std::string> all{NK_SCORES_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  // The tests' servers share one address key, kept with the other temporary files.
  if (std::ranges::find(args, "--address-key-file") == args.end() &&
      std::ranges::find(args, "admin") == args.end()) {
    all.insert(all.end(), {"--address-key-file",
                           (std::filesystem::temp_directory_path() / "nokturo-scores-tests.key").string()});
  }
  std::vector<char*> argv;
  // argv points into the strings of all, which stays alive and unchanged until execv.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Emptied before the server starts, so an earlier run's "listening on" line is never read.
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) throw std::runtime_error("cannot write " + log.string());
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {  // only async-signal-safe calls until exec
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl ran, the death signal would never come, so the child quits
    // with 127. It also quits with 127 when the log cannot take its output.
    if (getppid() != parent || dup2(out, STDOUT_FILENO) < 0 || dup2(out, STDERR_FILENO) < 0) _exit(127);
    execv(NK_SCORES_BINARY, argv.data());
    _exit(127);
  }
  // The parent's copy of the log descriptor is closed; the child keeps its own through dup2.
  close(out);
  if (pid < 0) throw std::runtime_error("cannot start " NK_SCORES_BINARY);
  return pid;
}

// Gives the exit code for a normal exit and -1 when a signal ended the child.
int exitStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& args, std::filesystem::path log)
    : log_(std::move(log)) {
  std::vector<std::string> all{"--listen", "127.0.0.1:0"};
  all.insert(all.end(), args.begin(), args.end());
  pid_ = spawnServer(all, log_);
  const std::string ready = "listening on ";
  for (auto deadline = std::chrono::steady_clock::now() + kStartLimit;;) {
    const std::string text = readFile(log_);
    // When the ready text is missing, at is npos and find from npos gives npos too, so both checks
    // fail together.
    const size_t at = text.find(ready), end = text.find('\n', at);
    if (at != std::string::npos && end != std::string::npos) {
      url_ = text.substr(at + ready.size(), end - at - ready.size());
      return;
    }
    int raw = 0;
    // WNOHANG returns the pid only when the child has already exited, and it reaps the child then.
    const bool ended = waitpid(pid_, &raw, WNOHANG) == pid_;
    if (ended || std::chrono::steady_clock::now() > deadline) {
      // A child that has not exited is killed and reaped, so pid_ names no live process when the
      // constructor throws.
      if (!ended) kill9();
      pid_ = -1;
      throw std::runtime_error("nokturo-scores did not start: " + text);
    }
    std::this_thread::sleep_for(kPoll);
  }
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) terminate();
}

std::string ServerProcess::log() const { return readFile(log_); }

int ServerProcess::wait() {
  int raw = 0;
  // Blocks until the child ends.
  waitpid(pid_, &raw, 0);
  pid_ = -1;
  return exitStatus(raw);
}

int ServerProcess::terminate() {
  kill(pid_, SIGTERM);
  return wait();
}

void ServerProcess::kill9() {
  kill(pid_, SIGKILL);
  wait();
}

FinishedRun runServerToEnd(const std::vector<std::string>& args, const std::filesystem::path& log) {
  const pid_t pid = spawnServer(args, log);
  int raw = 0;
  waitpid(pid, &raw, 0);
  return {exitStatus(raw), readFile(log)};
}

}  // namespace nk::scores::test
