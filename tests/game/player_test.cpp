/*
 * Checks the burglar's walking and touching in level 1's starting room from the house fixture.
 * walkStep moves him and scrolls the grid's origin in step with him. OnCollision sets his At flags
 * and reports laser catches through OnCaughtByLaser. Each touch case clears the flags and sets his
 * room position before colliding, so no case's flags leak into the next.
 */
#include <gtest/gtest.h>

#include "game/walking.h"
#include "game/world_objects.h"
#include "house_fixture.h"

namespace nk {
namespace {

// Level 1 with the burglar in his starting room.
using PlayerFixture = test::HouseFixture;

TEST(PlayerWalk, RightStopsAfterPosition151AndBothArrowsWalkRight) {
  PlayerFixture f;
  const TLevelCell& room = f.play.grid.cell(1, 2);
  const int originX = f.play.grid.originX;
  // Two hundred steps are more than the walk allows, so the position shows the right limit of 151,
  // and the origin has moved left by the same 151.
  for (int i = 0; i < 200; ++i) walkStep(*f.player, room, f.builder, true, true);
  EXPECT_EQ(f.player->RoomPosition, 151);
  EXPECT_EQ(f.play.grid.originX, originX - 151);
  EXPECT_FALSE(f.player->FlipH);
  // Passing false as the first flag walks him left. Ten steps take him from 151 to 141 and set
  // both FlipH and FacingLeft.
  for (int i = 0; i < 10; ++i) walkStep(*f.player, room, f.builder, false, true);
  EXPECT_EQ(f.player->RoomPosition, 141);
  EXPECT_TRUE(f.player->FlipH);
  EXPECT_TRUE(f.player->FacingLeft);
  // Walking left ends at position 0, where the grid origin is back at its starting value.
  for (int i = 0; i < 200; ++i) walkStep(*f.player, room, f.builder, false, true);
  EXPECT_EQ(f.player->RoomPosition, 0);
  EXPECT_EQ(f.play.grid.originX, originX);
}

TEST(PlayerTouch, RecordsWhatHeTouchesInOrder) {
  PlayerFixture f;
  TPlayer& p = *f.player;
  int caught = 0;
  p.OnCaughtByLaser = [&] { ++caught; };
  // Each case builds one object at given world coordinates, sets his room position and names the
  // flag that must hold afterwards. Pairs pin a reach edge to one position: the door at 340 is
  // touched from 146 but not from 144, and the back door at 269 from 5 but not from 6.
  const struct {
    const char* what;
    std::function<TSprite*()> make;
    int roomPosition;
    std::function<bool()> flag;
  } cases[] = {
      {"money", [&] { return new TMoney(f.world, 300, 300, 3); }, 0,
       [&] { return p.AtMoney && p.TouchedMoneyKind == 3; }},
      {"key", [&] { return new TKey(f.world, 300, 300, 2); }, 0,
       [&] { return p.AtKey && p.TouchedKeyKind == 2; }},
      {"door near 150", [&] { return new TDoor(f.world, 340, 260); }, 146, [&] { return p.AtDoor; }},
      {"door too far", [&] { return new TDoor(f.world, 340, 260); }, 144, [&] { return !p.AtDoor; }},
      {"door behind", [&] { return new TDoor(f.world, 290, 260); }, 150, [&] { return !p.AtDoor; }},
      {"back door", [&] { return new TBackDoor(f.world, 269, 190); }, 5, [&] { return p.AtBackDoor; }},
      {"back door too far", [&] { return new TBackDoor(f.world, 269, 190); }, 6,
       [&] { return !p.AtBackDoor; }},
      {"safe", [&] { return new TSeif(f.world, 300, 300); }, 0, [&] { return p.AtSafe; }},
      {"lift inside", [&] { return new TLift(f.world, 300, 260); }, 0, [&] { return p.AtLift; }},
      {"lift edge", [&] { return new TLift(f.world, 320, 260); }, 0, [&] { return !p.AtLift; }},
      {"stairs", [&] { return new TStairs(f.world, 290, 260, true); }, 0,
       [&] { return p.AtStairsUp && !p.AtStairsDown; }},
  };
  for (const auto& c : cases) {
    p.ClearTouching();
    p.RoomPosition = c.roomPosition;
    // The unique_ptr frees each case's object once its collision has been checked.
    std::unique_ptr<TSprite> other(c.make());
    p.OnCollision(*other, 0, 0);
    EXPECT_TRUE(c.flag()) << c.what;
  }
  // None of these objects is a laser, so no case may report a catch.
  EXPECT_EQ(caught, 0);
}

TEST(PlayerTouch, LaserCatchesOnlyLowAndAcrossHisPicture) {
  PlayerFixture f;
  TPlayer& p = *f.player;  // x 300, picture 60 wide; the beam is 100 wide
  int caught = 0;
  p.OnCaughtByLaser = [&] { ++caught; };
  // Caught while the beam is below y 270 and its middle (x + 50) lies strictly inside 300 .. 360.
  const struct {
    float x, y;
    bool catches;
  } cases[] = {{250, 271, false}, {251, 271, true},  {309, 271, true},
               {310, 271, false}, {280, 270, false}, {280, 400, true}};
  // Worked edges: x 251 puts the beam's middle at 301, which is inside, while x 250 gives 300,
  // which is on the edge and does not count. x 309 gives 359 and catches, but 310 gives 360 and
  // does not. y 270 is not below the line, but 271 is.
  for (const auto& c : cases) {
    caught = 0;
    // A fresh laser per case, placed by SetX and SetY, with caught reset, makes each case require
    // a count of exactly one or zero.
    TLaser laser(f.world, 0, 0);
    laser.SetX(c.x);
    laser.SetY(c.y);
    p.OnCollision(laser, 0, 0);
    EXPECT_EQ(caught, c.catches ? 1 : 0) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace nk
