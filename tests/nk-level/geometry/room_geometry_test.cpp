// The route model's places against the game's own pixel collisions with the art the build drew:
// if a picture changes, the model must change with it or the routes stop working in play.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/window/form1.h"
#include "game/player.h"
#include "game/world_objects.h"
#include "support/form_probe.h"
#include "support/test_host.h"
#include "tools/nk-level/burglar_moves.h"

namespace nk {
namespace {

// Indexes both the spans array and the touches array in measure. kThings is their length, so a new
// thing needs an entry in both, in this same order.
enum Thing { kDoor, kBackDoor, kStairs, kLift, kSafe, kKey, kLaser, kThings };

// The positions at which he touches each thing in a start room holding all of them (and key
// `key`), standing in his walking picture's first frame.
std::array<Span, kThings> measure(int level, int key) {
  // A folder named by the process id, emptied and made anew, gives each run its own Data directory
  // holding the data file and the one level written below.
  const auto dir = std::filesystem::temp_directory_path() / ("nk-geometry-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Data");
  std::filesystem::copy_file(NK_DATA_OIL, dir / "Data/data.oil");
  const auto previous = std::filesystem::current_path();
  // The working folder is switched so the game's relative Data paths find these files. It is put
  // back before returning.
  std::filesystem::current_path(dir);
  const LevelConstants& k = *findLevelConstants(level);
  LevelFile file = makeEmptyLevel(k.columnCount, k.lastRow);
  LevelCellRecord& room = file.cell(k.startColumn, k.startRow);
  // The start room holds every thing at once. The room at startRow - 1 gets stairs down, so the
  // stairs up have a room to lead to.
  room.lit = room.hasDoor = room.hasStairsUp = room.hasLift = room.hasSafe = room.hasLaser = 1;
  room.liftTargetColumn = 1;
  room.hasKey[size_t(key)] = 1;
  file.cell(k.startColumn, k.startRow - 1).hasStairsDown = 1;
  writeLevelFile("Data/level" + std::to_string(level) + ".vmap", file);

  test::TestHost host;
  FormOptions options;
  options.startLevel = level;
  auto form = std::make_unique<TForm1>(host, options);
  form->FormCreate();
  form->FormShow();
  FormProbe probe(*form);
  probe.GameState.FirstGame = false;
  // Play starts by leaving LevelIntro and entering Play, after which the probe holds the player
  // and the grid of built rooms.
  form->LeaveState(ScreenState::LevelIntro);
  form->EnterState(ScreenState::Play);
  TPlayer& p = *probe.Play.player;
  bool caught = false;
  p.OnCaughtByLaser = [&] { caught = true; };
  TLaser& laser = *probe.Play.grid.cell(p.Column, p.Row).laser;
  // Stopping the beam at y 300 keeps it low at every position, so the laser span depends on
  // position alone and not on the sweep.
  laser.Moving = false;
  laser.SetY(300);  // low enough to catch

  std::array<Span, kThings> spans;
  // {1, 0} has lo above hi and marks a thing never touched. The first touch sets lo and each later
  // touch moves hi, so a span runs from the first touch to the last.
  spans.fill({1, 0});
  for (int32_t pos = 0; pos <= kLastRoomPosition; ++pos) {
    // The world scrolls by the old position minus the new one before the position changes,
    // matching how walking shifts the origin one pixel per position.
    probe.levelBuilder.scrollWorld(p.RoomPosition - pos, 0);
    p.RoomPosition = pos;
    caught = false;
    // The engine's own collision pass decides the touches, so they come from the game's pixel
    // tests. The flags are cleared after each position.
    probe.NkSprite1.Collision();
    const bool touches[kThings] = {p.AtDoor, p.AtBackDoor, p.AtStairsUp, p.AtLift, p.AtSafe, p.AtKey, caught};
    for (size_t t = 0; t < kThings; ++t) {
      if (!touches[t]) continue;
      if (spans[t].lo > spans[t].hi) spans[t].lo = pos;
      spans[t].hi = pos;
    }
    p.ClearTouching();
  }
  // The form is destroyed before its folder is removed.
  form.reset();
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
  return spans;
}

void expectSpan(Span measured, Span model, const char* what) {
  // A model span with lo above hi means out of reach, so the measurement must show no touch at
  // all.
  if (model.lo > model.hi) {
    EXPECT_GT(measured.lo, measured.hi) << what << " is out of reach";
    return;
  }
  EXPECT_EQ(measured.lo, model.lo) << what;
  EXPECT_EQ(measured.hi, model.hi) << what;
}

TEST(RoomGeometry, MatchesTheGamesCollisionsWithTheBuiltArt) {
  // The room holds one key, so each key kind needs its own run. The other things are checked only
  // on the key 0 run.
  for (int level = 1; level <= kLevelCount; ++level) {
    const RoomGeometry g = roomGeometry(level);
    for (int key = 0; key < kKeyKinds; ++key) {
      SCOPED_TRACE("level " + std::to_string(level) + ", key " + std::to_string(key));
      const auto spans = measure(level, key);
      expectSpan(spans[kKey], g.keys[size_t(key)], "key");
      if (key != 0) continue;
      expectSpan(spans[kDoor], g.door, "door");
      expectSpan(spans[kBackDoor], g.backDoor, "door on the left");
      expectSpan(spans[kStairs], g.stairs, "stairs");
      expectSpan(spans[kLift], g.lift, "lift");
      expectSpan(spans[kSafe], g.safe, "safe");
      expectSpan(spans[kLaser], g.laserZone, "beam");
    }
  }
}

}  // namespace
}  // namespace nk
