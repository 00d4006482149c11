#pragma once
// Runs the real game binary for end-to-end tests.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/process.h"
#include "support/screen_print.h"

namespace nk::e2e {

struct GameRun {
  int status = -1;
  std::string stderrText;
};

inline std::string readText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The test program's folders, removed when it ends (set NK_KEEP_E2E to look at them afterwards).
struct TestFolders {
  std::vector<std::filesystem::path> made;
  ~TestFolders() {
    if (std::getenv("NK_KEEP_E2E") != nullptr) return;
    std::error_code ignored;
    for (const auto& dir : made) std::filesystem::remove_all(dir, ignored);
  }
};
inline TestFolders testFolders;

// A fresh, empty folder for one test.
inline std::filesystem::path freshDir(const std::string& name) {
  // The process id keeps two test runs on one machine apart.
  auto dir =
      std::filesystem::temp_directory_path() / ("nokturo-e2e-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  testFolders.made.push_back(dir);
  return dir;
}

// A fresh folder laid out like the built game's: its Data and Sounds are the game's own.
inline std::filesystem::path gameDir(const std::string& name) {
  auto dir = freshDir(name);
  for (const char* sub : {"Data", "Sounds"}) {
    const auto built = std::filesystem::path(NK_GAME_DIR) / sub;
    if (std::filesystem::exists(built)) std::filesystem::create_directory_symlink(built, dir / sub);
  }
  return dir;
}

// Runs nokturo in dir with args, the environment's variables `unset` taken out. dir is the game
// folder even when it holds no Data/, so no run looks into the installed game's folders. The
// system's language is Russian, whatever the machine's, so the Russian edition plays unless args or
// the script ask for another.
inline GameRun runGame(const std::vector<std::string>& args, const std::filesystem::path& dir,
                       std::vector<std::string> unset = {}) {
  std::vector<std::string> command = {NK_GAME_BINARY, "--workdir", "."};
  unset.insert(unset.end(), {"LC_ALL", "LC_MESSAGES"});
  command.insert(command.end(), args.begin(), args.end());
  const auto errFile = dir / "stderr.txt";
  GameRun r;
  r.status = test::runToEnd({.args = command,
                             .env = {{"LANG", "ru_RU.UTF-8"}},
                             .errors = errFile.string(),
                             .dir = dir.string(),
                             .unset = unset});
  r.stderrText = readText(errFile);
  return r;
}

inline nlohmann::json readJson(const std::filesystem::path& p) { return nlohmann::json::parse(readText(p)); }

}  // namespace nk::e2e
