/*
 * Turns released and held keys into one PlayCommand per tick, and maps the burglar's position
 * flags and the grid's stored room records onto the action that Use, Take or a climb would start.
 * The action functions only choose; they set no flags and change no state. removeThinkBubble frees
 * the missing-key bubble and clears its pointer.
 */
#include "game/play_commands.h"

#include <utility>

#include "engine/nk_sprite.h"
#include "game/player.h"
#include "platform/keys.h"

namespace nk {

PlayCommand takePlayCommand(std::array<bool, 256>& keyReleased, bool rightHeld, bool leftHeld) {
  // Reads one release and clears it, so it acts only once.
  auto take = [&](int key) { return std::exchange(keyReleased[static_cast<size_t>(key)], false); };
  if (take(vk::Escape)) return PlayCommand::Quit;
  if (rightHeld || leftHeld) return PlayCommand::Walk;
  // A released arrow with neither arrow held means he stops.
  if (take(vk::Right) || take(vk::Left)) return PlayCommand::Stand;
  // Both keys are looked at before either is cleared, so pressing both in one tick yields one
  // pause, and a short-circuiting take would have left 'P' waiting.
  if (keyReleased[vk::F1] || keyReleased['P']) {
    take(vk::F1);
    take('P');
    return PlayCommand::Pause;
  }
  if (take(vk::Control)) return PlayCommand::Use;
  if (take(vk::Space)) return PlayCommand::Take;
  if (take(vk::Down)) return PlayCommand::ClimbDown;
  if (take(vk::Up)) return PlayCommand::ClimbUp;
  return PlayCommand::None;
}

namespace {

// Which way through a closed door: it needs no key, he has its key, or he has not.
Action openingOf(const TLevelCell& doorCell, const TPlayer& p, Action plain, Action withKey) {
  const int32_t key = doorCell.stored.doorKey;
  if (key == kNoDoorKey) return plain;
  // A key number outside 0..kKeyKinds-1 is treated the same as a key he does not carry.
  if (key >= 0 && key < kKeyKinds && p.CarriedKeys[static_cast<size_t>(key)] != 0) return withKey;
  return Action::MissingKey;
}

}  // namespace

std::optional<Action> useAction(const TPlayer& p, TLevelGrid& grid) {
  const TLevelCell& cell = grid.cell(p.Column, p.Row);
  if (p.AtDoor && p.FacingRight) {
    if (cell.stored.doorOpen == 0) return openingOf(cell, p, Action::OpenDoor, Action::OpenDoorWithKey);
    // The door is open; when the room to the right lies outside the house, nothing is started.
    if (!grid.isRoom(p.Column + 1, p.Row)) return std::nullopt;
    return Action::WalkThroughDoor;
  }
  // The back door belongs to the room on the left, so column 1 has none to use.
  if (p.AtBackDoor && p.Column > 1 && p.FacingLeft) {
    const TLevelCell& left = grid.cell(p.Column - 1, p.Row);
    if (left.stored.hasDoor != 0) {
      if (left.stored.doorOpen != 0) return Action::WalkBack;
      return openingOf(left, p, Action::OpenBackDoor, Action::OpenBackDoorWithKey);
    }
  }
  if (p.AtLift) {
    if (!grid.isRoom(cell.stored.liftTargetColumn, cell.stored.liftTargetRow)) return std::nullopt;
    return Action::RideLift;
  }
  return std::nullopt;
}

std::optional<Action> takeAction(const TPlayer& p) {
  if (p.AtKey) return Action::TakeKey;
  if (p.AtMoney) return Action::TakeMoney;
  if (p.AtLifePrize) return Action::TakeLife;
  if (p.AtTimePrize) return Action::TakeTime;
  if (p.AtSafe) return Action::CrackSafe;
  return std::nullopt;
}

std::optional<Action> climbAction(const TPlayer& p, const TLevelGrid& grid, bool up) {
  if (!(up ? p.AtStairsUp : p.AtStairsDown)) return std::nullopt;
  // Up means row-1; a target row outside the house gives nothing.
  if (!grid.isRoom(p.Column, p.Row + (up ? -1 : 1))) return std::nullopt;
  return up ? Action::ClimbUp : Action::ClimbDown;
}

void removeThinkBubble(PlayState& play, TNkSprite& sprites) {
  if (!play.thinkShown) return;
  delete play.think;
  // The pointer is cleared so a later call cannot free it twice.
  play.think = nullptr;
  sprites.Dead();
  play.thinkShown = false;
}

}  // namespace nk
