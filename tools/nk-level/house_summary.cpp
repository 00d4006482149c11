/*
 * Rates one house. findBestRoute runs against the level's clock, and every room a route step
 * starts or ends in is collected as "on" the route. Then every room one move away that is not on
 * the route is collected as "beside" it. Guards and lasers are counted in each set, and locked
 * doors are counted from the route's key-opening deeds. printHouseTable renders a list of these
 * summaries as a Markdown table.
 */
#include "tools/nk-level/house_summary.h"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "tools/nk-level/burglar_moves.h"
#include "tools/nk-level/route_search.h"

namespace nk {
namespace {

using Room = std::pair<int32_t, int32_t>;  // column, row

// The rooms one move away: through either door, up or down the stairs, by the lift.
std::vector<Room> neighbours(const LevelFile& level, Room room) {
  // A door on a cell joins it to the room on its right. So the move left checks the left
  // neighbour's door, and one door serves both directions. Stairs up lead to row - 1. Every target
  // is checked against the house bounds.
  const auto [column, row] = room;
  const LevelCellRecord& cell = level.cell(column, row);
  std::vector<Room> next;
  if (cell.hasDoor && level.contains(column + 1, row)) next.emplace_back(column + 1, row);
  if (level.contains(column - 1, row) && level.cell(column - 1, row).hasDoor)
    next.emplace_back(column - 1, row);
  if (cell.hasStairsUp && level.contains(column, row - 1)) next.emplace_back(column, row - 1);
  if (cell.hasStairsDown && level.contains(column, row + 1)) next.emplace_back(column, row + 1);
  if (cell.hasLift && level.contains(cell.liftTargetColumn, cell.liftTargetRow))
    next.emplace_back(cell.liftTargetColumn, cell.liftTargetRow);
  return next;
}

}  // namespace

HouseSummary summarizeHouse(const LevelFile& level, const LevelConstants& constants) {
  HouseSummary summary;
  summary.level = constants.level;
  summary.limitTicks = constants.timeLimitSeconds() * kTicksPerSecond;
  // Rows run from 0 to lastRow, so 8 columns with lastRow 3 give 32 rooms.
  summary.rooms = level.columnCount() * (level.lastRow + 1);
  const Route route = findBestRoute(level, routeSetupFor(constants), summary.limitTicks);
  summary.won = route.won;
  summary.routeTicks = route.ticks;
  // A set, so a room the route enters twice counts once. It includes the start room through the
  // first step's start.
  std::set<Room> on;
  for (const RouteStep& step : route.steps) {
    on.insert({step.column, step.row});
    on.insert({step.endColumn, step.endRow});
    if (step.deed == Deed::OpenDoorWithKey) ++summary.lockedDoors;
  }
  std::set<Room> beside;
  for (const Room& room : on) {
    for (const Room& next : neighbours(level, room)) {
      // Route rooms are skipped, so no room is counted both on and beside the route.
      if (!on.contains(next)) beside.insert(next);
    }
  }
  const auto count = [&](const std::set<Room>& rooms, int32_t& guards, int32_t& lasers) {
    for (const auto& [column, row] : rooms) {
      // The flags are stored as numbers, and `!= 0` turns each one into a count of 0 or 1.
      guards += level.cell(column, row).hasGuard != 0;
      lasers += level.cell(column, row).hasLaser != 0;
    }
  };
  count(on, summary.guardsOn, summary.lasersOn);
  count(beside, summary.guardsBeside, summary.lasersBeside);
  summary.roomsOnRoute = static_cast<int32_t>(on.size());
  return summary;
}

void printHouseTable(const std::vector<HouseSummary>& houses, std::ostream& out) {
  out << "| House | Clock | Best route | Share | Rooms on it | Guards on / beside | Lasers on / beside | "
         "Locked doors |\n"
      << "|---|---|---|---|---|---|---|---|\n";
  for (const HouseSummary& h : houses) {
    // Formats ticks as m:ss, so 125 seconds becomes "2:05".
    const auto clock = [](int32_t ticks) {
      const int32_t seconds = ticks / kTicksPerSecond;
      char text[16];
      std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
      return std::string(text);
    };
    char row[200];
    // A house with no winning route shows only its clock and fills the other columns with dashes.
    if (!h.won) {
      std::snprintf(row, sizeof row, "| %d | %s | none | - | - | - | - | - |\n", h.level,
                    clock(h.limitTicks).c_str());
    } else {
      std::snprintf(row, sizeof row, "| %d | %s | %s | %.0f%% | %d of %d | %d / %d | %d / %d | %d |\n",
                    h.level, clock(h.limitTicks).c_str(), clock(h.routeTicks).c_str(), 100 * h.share(),
                    h.roomsOnRoute, h.rooms, h.guardsOn, h.guardsBeside, h.lasersOn, h.lasersBeside,
                    h.lockedDoors);
    }
    out << row;
  }
}

}  // namespace nk
