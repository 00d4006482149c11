/*
 * Runs the burglar's scripted actions one tick at a time. runActionTick picks the first set flag
 * in play.actions and hands an ActionTick to that action's handler. ActionTick's helpers give
 * every handler the same steps: change his image and frame, fade him, swap which room is built,
 * and end the action by clearing its flag and any pending key releases. Handlers read the tick
 * from play.stateCounter, which the caller advances.
 */
#include "game/actions.h"

#include "game/door_actions.h"
#include "game/level_builder.h"
#include "game/move_actions.h"
#include "game/player.h"
#include "game/take_actions.h"

namespace nk {

// Read fresh on each call, so once his Column has changed it gives the new room.
TLevelCell& ActionTick::cell() const { return context.play.grid.cell(player.Column, player.Row); }

// Sets the image before the frame, so the frame index refers to the new sheet.
void ActionTick::look(const char* image, int frame) const {
  player.SetImage(context.world.image(image));
  player.SetPatternIndex(frame);
}

// With first 2, last 10 and every 4, only ticks 4 and 8 step, so two frames are advanced.
void ActionTick::stepFrame(int32_t first, int32_t last, int32_t every) const {
  if (tick >= first && tick <= last && tick % every == 0) player.SetPatternIndex(player.PatternIndex + 1);
}

// Falls by 2 per tick and clamps at 0, so from 255 it takes 128 ticks: 255, 253, ..., 1, 0.
void ActionTick::fadeOut() const { player.SetAlpha(player.Alpha <= 1 ? 0 : player.Alpha - 2); }

// From 1 it takes 127 ticks: 1, 3, ..., 253, then 255 from the clamp.
void ActionTick::fadeIn() const { player.SetAlpha(player.Alpha >= 254 ? 255 : player.Alpha + 2); }

// Uses his current Column and Row, so callers must move him only after this call.
void ActionTick::changeRoom(int32_t column, int32_t row) const {
  context.builder.Conceal(player.Column, player.Row);
  context.builder.Reveal(column, row);
}

// Turns collision back on and clears every at-door, stairs and lift marker, so the next rules tick
// detects them again. Key releases made during the animation are dropped, so none starts a new
// command.
ActionEnd ActionTick::finish(Action action, bool showFully) const {
  context.play.action(action) = 0;
  if (showFully) player.SetAlpha(255);
  player.Collide = player.PixelCheck = true;
  player.AtDoor = player.AtStairsUp = player.AtStairsDown = player.AtLift = false;
  clearKeyReleased(context.game);
  return ActionEnd::BackToPlay;
}

// Leaves his alpha and collision flags as they were and clears only the flag and the key releases.
ActionEnd ActionTick::finishTaking(Action action) const {
  context.play.action(action) = 0;
  clearKeyReleased(context.game);
  return ActionEnd::BackToPlay;
}

ActionEnd runActionTick(const ActionContext& context) {
  PlayState& play = context.play;
  // Only the lowest-indexed set flag runs this tick; a later flag waits until that one is cleared.
  size_t running = 0;
  while (running < kActionCount && play.actions[running] == 0) ++running;
  // Nothing to animate: give the tick back to the rules rather than stall.
  if (running == kActionCount || play.player == nullptr) return ActionEnd::BackToPlay;
  const ActionTick now{context, play.stateCounter, *play.player};
  switch (const auto which = static_cast<Action>(running)) {
    case Action::WalkThroughDoor:
    case Action::WalkBack: return walkThroughDoor(now, which);
    case Action::OpenDoor:
    case Action::OpenBackDoor: return openDoor(now, which);
    case Action::RideLift: return rideLift(now);
    case Action::LiftArrive: return liftArrive(now);
    case Action::ClimbUp:
    case Action::ClimbDown: return climb(now, which);
    case Action::TakeKey: return takeKey(now);
    case Action::TakeMoney:
    case Action::TakeTime:
    case Action::TakeLife: return takeThing(now, which);
    case Action::CrackSafe: return crackSafe(now);
    case Action::MissingKey: return missingKey(now);
    case Action::OpenDoorWithKey:
    case Action::OpenBackDoorWithKey: return openDoorWithKey(now, which);
  }
  // Reached only by an index with no case above; its flag stays set.
  return ActionEnd::Running;
}

}  // namespace nk
