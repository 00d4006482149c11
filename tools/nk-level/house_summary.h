#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

#include "game/level_constants.h"
#include "game/level_file.h"

namespace nk {

// How hard a house is for someone who knows it, and what waits for someone who does not: the best
// route against the clock, the dangers it passes through and the ones a wrong door or a wrong
// flight of stairs off it leads into.
struct HouseSummary {
  int32_t level = 0;
  bool won = false;
  int32_t routeTicks = 0;
  int32_t limitTicks = 0;
  int32_t roomsOnRoute = 0;  // rooms the best route enters, the start room too
  int32_t rooms = 0;         // rooms in the house
  int32_t guardsOn = 0;      // guards' rooms he passes through (by stairs or lift)
  int32_t guardsBeside = 0;  // guards' rooms one door, flight of stairs or lift off the route
  int32_t lasersOn = 0;
  int32_t lasersBeside = 0;
  int32_t lockedDoors = 0;  // doors he opens with a key he fetched on the way

  double share() const { return limitTicks > 0 ? static_cast<double>(routeTicks) / limitTicks : 0; }
  int32_t dangers() const { return guardsOn + guardsBeside + lasersOn + lasersBeside + lockedDoors; }
};

HouseSummary summarizeHouse(const LevelFile& level, const LevelConstants& constants);

// The summaries as a Markdown table, one house a row.
void printHouseTable(const std::vector<HouseSummary>& houses, std::ostream& out);

}  // namespace nk
