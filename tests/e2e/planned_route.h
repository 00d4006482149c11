#pragma once
// The route `nk-level route` plans through a shipped house, as a headless script.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game_run.h"

namespace nk::e2e {

struct PlannedRoute {
  std::string script;
  int enterPass = -1;  // the last line: Enter on the level-complete screen
};

// The route script for a level whose intro starts at `from`.
inline PlannedRoute planRoute(const std::filesystem::path& dir, int level, int from) {
  const auto file = dir / ("route" + std::to_string(level) + ".txt");
  const std::string vmap = std::string(NK_GAME_DIR) + "/Data/level" + std::to_string(level) + ".vmap";
  const test::Finished run = test::runProgram(
      {NK_LEVEL_TOOL, "route", vmap, "--level", std::to_string(level), "--from", std::to_string(from)}, {});
  PlannedRoute route;
  if (run.status != 0) return route;
  route.script = run.output;
  std::ofstream(file) << route.script;
  std::istringstream lines(route.script);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#') route.enterPass = std::stoi(line);
  }
  return route;
}

}  // namespace nk::e2e
