/*
 * Door sequences driven by the tick number: walking into the neighbouring room, opening a door
 * with or without a key, and the thought bubble shown when a key is missing. Each handler compares
 * now.tick with fixed tick constants and does each step's work on exactly one tick, so the caller
 * must advance the counter by one per call. lookRound gives both opening sequences the same start.
 * openTheDoor leaves the same final state in the grid and on the sprites for both.
 */
#include "game/door_actions.h"
#include "audio/sound_board.h"

#include "game/level_builder.h"
#include "game/player.h"
#include "game/world_objects.h"

namespace nk {

// Fades him out, swaps rooms on one tick, then fades him in. The action ends only after
// kWalkEndsAfter and once his alpha is back to 255.
ActionEnd walkThroughDoor(const ActionTick& now, Action which) {
  TPlayer& player = now.player;
  const bool back = which == Action::WalkBack;
  if (now.tick <= kWalkFadeOutTo && player.Alpha > 0) now.fadeOut();
  if (now.tick == kWalkChangesRoom) {
    // changeRoom reads his old Column, so it runs before Column is updated below.
    now.changeRoom(player.Column + (back ? -1 : 1), player.Row);
    now.context.builder.scrollWorld(back ? player.RoomPosition + 71 : player.RoomPosition - 200, 0);
    TBackDoor& backDoor = *now.context.play.backDoor;
    // The back door is moved by one room pitch of 200 px on top of the scroll.
    backDoor.SetX(backDoor.X + (back ? -200.0f : 200.0f));
    player.Column += back ? -1 : 1;
    player.RoomPosition = back ? kWalkBackRoomPosition : 0;
    // fadeIn runs only while Alpha is above 0, so starting at 1 lets the fade-in begin; left at 0,
    // he would never reach 255.
    player.SetAlpha(1);
  }
  if (now.tick >= kWalkFadeInFrom && now.tick <= kWalkFadeInTo && player.Alpha > 0) now.fadeIn();
  if (now.tick <= kWalkEndsAfter || player.Alpha != 255) return ActionEnd::Running;
  now.finish(which);
  // Runs after finish and after Column has moved, so it checks the room he has just entered.
  if (now.cell().stored.hasGuard == 0) return ActionEnd::BackToPlay;
  now.context.play.stateCounter = 0;
  return ActionEnd::Shot;
}

namespace {

// The door is open: the one on the right in his room, or the one on the left seen as his back door.
void openTheDoor(const ActionTick& now, bool back) {
  // A back door belongs to the room on his left, so its record is changed there. The shared
  // back-door sprite shows frame 2, the same frame setBackDoorFrame uses for an open door.
  PlayState& play = now.context.play;
  if (back) {
    play.grid.cell(now.player.Column - 1, now.player.Row).stored.doorOpen = 1;
    play.backDoor->SetPatternIndex(2);
    return;
  }
  TLevelCell& cell = now.cell();
  // Steps the door sprite one frame on from its current frame. The stored flag is set even when
  // the room has no door sprite.
  if (cell.door != nullptr) cell.door->SetPatternIndex(cell.door->PatternIndex + 1);
  cell.stored.doorOpen = 1;
}

// He looks round for seven frames before he touches a door.
void lookRound(const ActionTick& now) {
  if (now.tick == 0) now.look("vor_oglyad", 0);
  now.stepFrame(1, kLookRoundTo, kDoorFrameEvery);
}

}  // namespace

ActionEnd openDoor(const ActionTick& now, Action which) {
  const bool back = which == Action::OpenBackDoor;
  lookRound(now);
  if (now.tick == kDoorSound) {
    now.context.sounds.playEffect("opendoor");
    now.player.SetImage(now.context.world.image("vor_idet"));
    // Only the front door resets his frame; the back-door case keeps the frame index from the
    // look-round.
    if (!back) now.player.SetPatternIndex(0);
  }
  if (now.tick == kDoorOpens) openTheDoor(now, back);
  // Uses >=, so the action ends even if the tick has already passed kOpenDoorEnd.
  return now.tick >= kOpenDoorEnd ? now.finish(which) : ActionEnd::Running;
}

ActionEnd openDoorWithKey(const ActionTick& now, Action which) {
  lookRound(now);
  if (now.tick == kKeyTaken) now.look("vor_openwithkey", 0);
  now.stepFrame(kKeyTurnsFrom, kKeyTurnsTo, kDoorFrameEvery);
  if (now.tick == kKeySound) {
    now.context.sounds.playEffect("openwithkey");
    now.look("vor_idet", 0);
  }
  // Ends only on exactly kOpenDoorWithKeyEnd, and the door opens on that same tick just before
  // finish.
  if (now.tick != kOpenDoorWithKeyEnd) return ActionEnd::Running;
  openTheDoor(now, which == Action::OpenBackDoorWithKey);
  return now.finish(which);
}

ActionEnd missingKey(const ActionTick& now) {
  PlayState& play = now.context.play;
  // The bubble is kept in play.think; tearDown deletes it if it is still up when the level ends.
  if (now.tick == 0) play.think = new TThink(now.context.world, now.player);
  if (now.tick >= 1 && now.tick <= kThinkFadeInTo && play.think != nullptr) {
    // Alpha rises by 2 per tick from tick 1 through kThinkFadeInTo.
    play.think->SetAlpha(play.think->Alpha + 2);
  }
  if (now.tick != kMissingKeyEnd) return ActionEnd::Running;
  // The bubble stays up until his next command.
  play.action(Action::MissingKey) = 0;
  play.thinkShown = true;
  return ActionEnd::BackToPlay;
}

}  // namespace nk
