#pragma once
// A short game whose score is sent to the score server: the first house robbed along its planned
// route, the second given up as soon as its play starts, a name typed into the score dialog and
// "Да" chosen. The high-score table follows.
#include <string>
#include <utility>
#include <vector>

#include "planned_route.h"

namespace nk::e2e {

struct ReportedGame {
  std::string script;
  int tablePass = -1;  // by this pass the table shows
};

// Started with --level 1; name in UTF-8.
inline ReportedGame reportedGame(const PlannedRoute& firstHouse, const std::string& name) {
  // Enter starts the second house's intro, which ends in play 821 passes later. Esc, Yes gives up;
  // the name, Enter, then Up to "Да" and Enter send it.
  const int intro = firstHouse.enterPass + 15, play = intro + 830;
  ReportedGame game{firstHouse.script, play + 90};
  for (const auto& [pass, command] : std::vector<std::pair<int, std::string>>{{intro, "tap Enter"},
                                                                              {play, "tap Escape"},
                                                                              {play + 10, "tap Up"},
                                                                              {play + 20, "tap Enter"},
                                                                              {play + 40, "type " + name},
                                                                              {play + 60, "tap Enter"},
                                                                              {play + 70, "tap Up"},
                                                                              {play + 80, "tap Enter"}})
    game.script += std::to_string(pass) + " " + command + "\n";
  return game;
}

}  // namespace nk::e2e
