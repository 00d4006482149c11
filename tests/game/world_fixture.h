/*
 * Gathers what a game-level test needs: a message recorder, the image list and sprite engine that
 * report to it, the World built on both, and a LevelBuilder over the world, play state and a
 * fixed-seed Random. C++ builds members in declaration order, and each member is built from ones
 * declared above it, so the order of the fields must be kept.
 */
#pragma once
#include <map>
#include <string>

#include "engine/nk_image_list.h"
#include "engine/nk_sprite.h"
#include "engine/sprite.h"
#include "game/level_builder.h"
#include "game/player.h"
#include "support/play_pictures.h"
#include "support/recording_messages.h"

namespace nk::test {

// The play pictures, a sprite engine, and a level builder.
struct WorldFixture {
  // The play pictures are added after world is built, so the World constructor receives an image
  // list that does not yet hold them.
  explicit WorldFixture(int level = 1) : world{sprites, images.ImageList(), level} {
    addPlayPictures(images.ImageList());
  }

  std::map<std::string, int> countByClass() const {
    std::map<std::string, int> counts;
    // Keys by ClassName, so two sprites of one class give that name a count of 2.
    for (int i = 0; i < sprites.Count(); ++i) ++counts[sprites.Items(i)->ClassName()];
    return counts;
  }
  template <typename T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (int i = 0; i < sprites.Count(); ++i) {
      // dynamic_cast also matches subclasses of T. Matches come back in the engine's item order.
      if (auto* s = dynamic_cast<T*>(sprites.Items(i))) out.push_back(s);
    }
    return out;
  }

  RecordingMessages messages;
  TNkImageList images{messages};
  TNkSprite sprites{messages};
  World world;
  PlayState play;
  // The fixed seed 7 makes every random choice the builder makes repeat from run to run.
  Random random{7};
  LevelBuilder builder{world, play, random};
};

}  // namespace nk::test
