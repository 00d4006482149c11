/*
 * Starts and drives the test's X programs: an Xvfb server whose display number is read back from a
 * pipe, an openbox manager waited on until it has claimed the root window, and xdotool, xwininfo
 * and setxkbmap runs that query windows and send input. Every helper goes through run() or
 * runProgram with this display's DISPLAY variable; run() fails the test on a nonzero exit but does
 * not throw. Most XInput commands name the window id found by waitForWindow, but keys, keyDown,
 * keyUp and type go to whatever has the keyboard, which focus() gives the window.
 */
#include "x_display.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "close_request.h"

namespace nk::window {
namespace {

// Starting a server on a loaded machine can take a while; a minute means it is not coming.
constexpr int kServerStartMs = 60'000;

}  // namespace

XDisplay::XDisplay(const std::filesystem::path& logFile, const std::string& screen) {
  // The server writes its display number to this pipe once it takes connections.
  int ready[2];
  // O_CLOEXEC keeps both ends out of every child; the fcntl below then lets only the write end
  // through to Xvfb.
  if (::pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  ::fcntl(ready[1], F_SETFD, 0);  // the server's end is inherited
  // If Xvfb cannot be started, both pipe ends are closed before the error goes on.
  try {
    server_ =
        std::make_unique<Process>(Process::Setup{{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen",
                                                  "0", screen, "-nolisten", "tcp", "-noreset"},
                                                 {},
                                                 logFile.string()});
  } catch (...) {
    ::close(ready[0]);
    ::close(ready[1]);
    throw;
  }
  ::close(ready[1]);
  // With the parent's write end closed, a server that dies makes read return end of file instead
  // of waiting out the minute.
  std::string number;
  for (;;) {
    pollfd p{ready[0], POLLIN, 0};
    char c = 0;
    // Reads one byte at a time up to the newline; a timeout, error or end of file stops the loop,
    // so "5\n" gives "5" and the display ":5".
    if (::poll(&p, 1, kServerStartMs) <= 0 || ::read(ready[0], &c, 1) != 1) break;
    if (c == '\n') break;
    number += c;
  }
  ::close(ready[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start; see " + logFile.string());
  name_ = ":" + number;
}

XDisplay::~XDisplay() = default;

std::map<std::string, std::string> XDisplay::environment() const { return {{"DISPLAY", name_}}; }

std::string XDisplay::run(const std::vector<std::string>& args) const {
  const Finished done = runProgram(args, environment());
  std::string command;
  for (const auto& a : args) command += " " + a;
  EXPECT_EQ(done.status, 0) << command << ": " << done.output;
  return done.output;
}

std::vector<uint64_t> XDisplay::windowsTitled(const std::string& title) const {
  // Lines such as:      0x600002 "Error": ()  200x100+412+222  +412+222
  std::istringstream lines(run({"xwininfo", "-root", "-children"}));
  std::vector<uint64_t> found;
  for (std::string line; std::getline(lines, line);) {
    // The line must hold both an 0x id and the quoted title followed by a colon; stoull in base 16
    // accepts the 0x prefix and stops at the next space, so the sample line gives 0x600002.
    const size_t id = line.find("0x");
    if (id != std::string::npos && line.find(" \"" + title + "\":") != std::string::npos) {
      found.push_back(std::stoull(line.substr(id), nullptr, 16));
    }
  }
  return found;
}

void XDisplay::setLayout(const std::string& layout) const { run({"setxkbmap", "-layout", layout}); }

WindowGeometry XDisplay::geometry(uint64_t window) const {
  // Lines such as WIDTH=800.
  std::istringstream lines(run({"xdotool", "getwindowgeometry", "--shell", std::to_string(window)}));
  WindowGeometry g;
  for (std::string line; std::getline(lines, line);) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    // Every line holding an equals sign must have a number after it, or stoi throws.
    const int value = std::stoi(line.substr(equals + 1));
    if (name == "X") g.x = value;
    if (name == "Y") g.y = value;
    if (name == "WIDTH") g.width = value;
    if (name == "HEIGHT") g.height = value;
  }
  return g;
}

WindowManager::WindowManager(const XDisplay& display, const std::filesystem::path& logFile)
    : manager_(std::make_unique<Process>(
          Process::Setup{{"openbox", "--sm-disable"}, display.environment(), logFile.string()})) {
  // It has taken the display over once it names itself on the root window.
  const auto end = std::chrono::steady_clock::now() + seconds(60);
  // Polls every 50 ms for up to a minute and gives up early if openbox exits.
  while (std::chrono::steady_clock::now() < end) {
    const Finished check = runProgram({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, display.environment());
    // xprop prints "window id" only once the property is set on the root window.
    if (check.status == 0 && check.output.find("window id") != std::string::npos) return;
    if (!manager_->running()) break;
    std::this_thread::sleep_for(milliseconds(50));
  }
  throw std::runtime_error("openbox did not take the display; see " + logFile.string());
}

WindowManager::~WindowManager() = default;

uint64_t XDisplay::waitForWindow(const std::string& title, Process& owner,
                                 const std::filesystem::path& ownerLog) const {
  const auto log = [&] {
    std::ifstream in(ownerLog, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const auto end = std::chrono::steady_clock::now() + seconds(120);
  for (;;) {
    if (!owner.running())
      throw std::runtime_error("it ended before its window \"" + title + "\" showed:\n" + log());
    if (std::chrono::steady_clock::now() > end)
      throw std::runtime_error("no window \"" + title + "\":\n" + log());
    const Finished found =
        runProgram({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, environment());
    // With several matches xdotool prints one id per line, and stoull takes the first.
    if (found.status == 0 && !found.output.empty()) return std::stoull(found.output);
    std::this_thread::sleep_for(milliseconds(50));
  }
}

void XInput::focus() const {
  const std::string id = std::to_string(window_);
  display_.run({"xdotool", "windowfocus", id, "mousemove", "--window", id, "400", "300"});
}

void XInput::keys(const std::vector<std::string>& keysyms) const {
  // The 40 ms between keys leaves the game's loop, at 120 passes a second, several passes to see
  // each press.
  std::vector<std::string> args{"xdotool", "key", "--delay", "40"};
  args.insert(args.end(), keysyms.begin(), keysyms.end());
  display_.run(args);
}

void XInput::keyDown(const std::string& keysym) const { display_.run({"xdotool", "keydown", keysym}); }

void XInput::keyUp(const std::string& keysym) const { display_.run({"xdotool", "keyup", keysym}); }

void XInput::type(const std::string& text) const { display_.run({"xdotool", "type", "--delay", "40", text}); }

void XInput::pointTo(int x, int y) const {
  display_.run(
      {"xdotool", "mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y)});
}

void XInput::click(int x, int y) const {
  display_.run({"xdotool", "mousemove", "--window", std::to_string(window_), std::to_string(x),
                std::to_string(y), "click", "1"});
}

void XInput::resize(int width, int height) const {
  display_.run(
      {"xdotool", "windowsize", std::to_string(window_), std::to_string(width), std::to_string(height)});
}

void XInput::minimise() const { display_.run({"xdotool", "windowminimize", std::to_string(window_)}); }

void XInput::clickCloseBox() const {
  // The close request goes to the window by display name rather than through xdotool, and the test
  // fails if sendCloseRequest returns false.
  EXPECT_TRUE(sendCloseRequest(display_.name(), window_)) << "cannot reach " << display_.name();
}

}  // namespace nk::window
