/*
 * Computes, for every room and every set of carried keys, how few ticks could still be needed to
 * crack the safe, and keeps them in one flat table. Every entry starts at kUnreachable and the
 * constructor repeats full passes until one lowers nothing. An entry falls to kCrackSafeTicks
 * where the room has a safe, or to a fixed tick cost plus the bound reached by taking an absent
 * key, by passing a door the keys open into a room without a guard, by stairs, or by a lift.
 * Entries never rise, so the loop ends. at() reads the table through index().
 */
#include "tools/nk-level/room_bound.h"

#include <algorithm>

#include "tools/nk-level/burglar_moves.h"

namespace nk {
namespace {

// One entry per subset of key kinds; bit k of a key set means key k is carried.
constexpr int32_t kKeySets = 1 << kKeyKinds;

// A door opens when it needs no key, or when its key number lies in 0..kKeyKinds-1 and that bit is
// set; any other key number never opens.
bool opens(const LevelCellRecord& door, uint8_t keys) {
  return door.doorKey == kNoDoorKey ||
         (door.doorKey >= 0 && door.doorKey < kKeyKinds && (keys >> door.doorKey & 1));
}

}  // namespace

RoomBound::RoomBound(const LevelFile& level)
    : level_(level), bound_(size_t(level.columnCount() * (level.lastRow + 1) * kKeySets), kUnreachable) {
  // Relaxed to a fixed point: few rooms, few key sets, and every pass only lowers a bound.
  for (bool changed = true; changed;) {
    changed = false;
    // Setting changed makes the outer loop run one more full pass, so it stops only after a pass
    // lowers nothing.
    const auto lower = [&](int32_t& bound, int32_t candidate) {
      if (candidate < bound) bound = candidate, changed = true;
    };
    for (int32_t row = 0; row <= level.lastRow; ++row) {
      for (int32_t column = 1; column <= level.columnCount(); ++column) {
        const LevelCellRecord& cell = level.cell(column, row);
        for (int32_t keySet = 0; keySet < kKeySets; ++keySet) {
          const auto keys = uint8_t(keySet);
          int32_t& here = bound_[index(column, row, keys)];
          if (cell.hasSafe) lower(here, kCrackSafeTicks);
          for (int32_t k = 0; k < kKeyKinds; ++k) {
            // Taking key k leads to the same room with bit k added: with keys 0b01 and key 1 here,
            // the candidate reads the bound at keys 0b11.
            if (cell.hasKey[size_t(k)] && !(keys >> k & 1))
              lower(here, kTakeKeyTicks + at(column, row, uint8_t(keys | 1 << k)));
          }
          const auto through = [&](int32_t toColumn, const LevelCellRecord& door) {
            if (opens(door, keys) && !level.cell(toColumn, row).hasGuard)
              lower(here, kWalkThroughTicks + at(toColumn, row, keys));
          };
          // A door record on this cell leads right to column + 1; a door on the left neighbour's
          // cell is passed leftwards, using that neighbour's record.
          if (cell.hasDoor && column < level.columnCount()) through(column + 1, cell);
          if (column > 1 && level.cell(column - 1, row).hasDoor)
            through(column - 1, level.cell(column - 1, row));
          if (cell.hasStairsUp && row > 0) lower(here, kClimbTicks + at(column, row - 1, keys));
          if (cell.hasStairsDown && row < level.lastRow) lower(here, kClimbTicks + at(column, row + 1, keys));
          // A lift counts only when its target lies inside the level.
          if (cell.hasLift && level.contains(cell.liftTargetColumn, cell.liftTargetRow))
            lower(here, kLiftTicks + at(cell.liftTargetColumn, cell.liftTargetRow, keys));
        }
      }
    }
  }
}

size_t RoomBound::index(int32_t column, int32_t row, uint8_t keys) const {
  // Rows follow one another, columns are 1-based (hence column - 1), and each room holds kKeySets
  // entries: column 2, row 0, keys 3 gives (0 + 1) * kKeySets + 3.
  return size_t(((row * level_.columnCount()) + column - 1) * kKeySets + keys);
}

int32_t RoomBound::at(int32_t column, int32_t row, uint8_t keys) const {
  // Returns the stored bound, never above kUnreachable.
  return std::min(bound_[index(column, row, keys)], kUnreachable);
}

}  // namespace nk
