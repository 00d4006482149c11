#pragma once
#include <cstdint>
#include <vector>

#include "game/level_file.h"

namespace nk {

// The least time from each room, carrying each set of keys, to the cracked safe, were every door
// already open and every walk free: never more than the real rest of a route, so the search may
// count it in advance and leave states that cannot lead to a better route unexpanded.
class RoomBound {
 public:
  explicit RoomBound(const LevelFile& level);

  // The bound; kUnreachable when the safe cannot be reached from there at all.
  int32_t at(int32_t column, int32_t row, uint8_t keys) const;

  static constexpr int32_t kUnreachable = 1 << 28;

 private:
  size_t index(int32_t column, int32_t row, uint8_t keys) const;
  const LevelFile& level_;
  std::vector<int32_t> bound_;
};

}  // namespace nk
