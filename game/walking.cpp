/*
 * Moves the burglar one pixel per tick: right scrolls the world left and raises RoomPosition, left
 * does the reverse. RoomPosition stays between 0 and walkLimit+1, and he turns even at either
 * edge.
 */
#include "game/walking.h"

#include "game/level_builder.h"
#include "game/player.h"

namespace nk {

void walkStep(TPlayer& p, const TLevelCell& room, LevelBuilder& builder, bool rightHeld, bool leftHeld) {
  if (rightHeld) {
    p.FacingRight = true;
    p.FacingLeft = false;
    p.FlipH = false;
    if (p.RoomPosition <= room.walkLimit) {
      p.AnimActive = true;
      builder.scrollWorld(-1, 0);
      ++p.RoomPosition;
    }
  } else if (leftHeld) {
    p.FacingRight = false;
    p.FacingLeft = true;
    p.FlipH = true;
    if (p.RoomPosition > 0) {
      p.AnimActive = true;
      builder.scrollWorld(1, 0);
      --p.RoomPosition;
    }
  }
}

}  // namespace nk
