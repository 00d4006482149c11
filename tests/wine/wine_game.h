#pragma once
// The Windows build of the game, run under Wine for the tests: where the build is, Wine prefixes,
// and the game run headless the way tests/e2e runs the native one.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/process.h"
#include "window/window_game.h"

namespace nk::wine {

using test::Finished;

// The Windows build folder: NK_WINDOWS_BUILD, else build-win64/ in the source tree.
std::filesystem::path windowsBuild();
// Its game folder's program, and its packages.
std::filesystem::path windowsGame();
std::filesystem::path windowsPackage(const std::string& suffix);  // "win64.zip", "win64-setup.exe"

// Skips the test when there is no Windows build to test: scripts/windows makes one.
#define NK_NEEDS_WINDOWS_BUILD()                           \
  if (!std::filesystem::exists(::nk::wine::windowsGame())) \
  GTEST_SKIP() << "no Windows build in " << ::nk::wine::windowsBuild() << " (scripts/windows)"

// A Wine prefix: the one the test run makes for every test (the "wine" fixture), or a fresh one
// of a test's own, made at once and removed, its programs ended, when dropped.
class WinePrefix {
 public:
  static const WinePrefix& shared();
  static std::unique_ptr<WinePrefix> fresh(const std::string& name);
  ~WinePrefix();
  WinePrefix(const WinePrefix&) = delete;
  WinePrefix& operator=(const WinePrefix&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The variables a program of the prefix runs with: no display (unless added), no sound card,
  // Wine quiet, UTF-8 arguments.
  std::map<std::string, std::string> environment() const;
  // Runs a Windows program (and its arguments) in the prefix to its end, from folder if given.
  Finished run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
               const std::filesystem::path& folder = {}) const;
  // Waits until every program of the prefix has ended (an uninstaller hands over to a copy of itself).
  void waitForPrograms() const;
  // The player's folders as the system of the prefix names them.
  std::filesystem::path driveC() const { return path_ / "drive_c"; }

  // The game of this build as a window test's game (tests/window), steered through Wine.
  window::GameBuild windowGame() const;

 private:
  WinePrefix(std::filesystem::path path, bool owned);
  std::filesystem::path path_;
  bool owned_;
};

// A headless script: the options, the name field, the name (UTF-8) typed, Apply; then Esc and Yes,
// the exit path, which saves Config.cfg.
std::string nameAndLeaveScript(const std::string& name);

// The Windows game headless in dir (its game folder), as tests/e2e's runGame does with the
// native one (the Russian edition unless args ask for another): its exit status and everything it
// printed.
Finished runWindowsGame(const std::vector<std::string>& args, const std::filesystem::path& dir,
                        const std::map<std::string, std::string>& env = {});

}  // namespace nk::wine
