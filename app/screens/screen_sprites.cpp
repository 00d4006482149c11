/*
 * Finds sprites by name to kill them, and turns the whole sprite list into JSON, one object for
 * each sprite in list order.
 */
#include "app/screens/screen_sprites.h"

#include <nlohmann/json.hpp>

#include "codec/cp1251.h"
#include "engine/image_list_item.h"

namespace nk {

void killByName(TNkSprite& sprites, std::string_view name) {
  // The visit only marks sprites; the list's own Dead() call comes after the walk, so the list
  // never shrinks while forEachNamed is going through it.
  forEachNamed(sprites, name, [](TSprite& sprite) { sprite.Dead(); });
  sprites.Dead();
}

nlohmann::json describeSprites(const TNkSprite& sprites) {
  nlohmann::json out = nlohmann::json::array();
  for (int i = 0; i < sprites.Count(); ++i) {
    const TSprite& sprite = *sprites.Items(i);
    // Names are converted from CP1251 because nlohmann::json text must be UTF-8; a sprite without
    // an image gets an empty image name.
    out.push_back({{"class", sprite.ClassName()},
                   {"name", cp1251ToUtf8(sprite.Name)},
                   {"image", sprite.Image != nullptr ? cp1251ToUtf8(sprite.Image->Name) : ""},
                   {"x", sprite.X},
                   {"y", sprite.Y},
                   {"z", sprite.Z},
                   {"frame", sprite.PatternIndex},
                   {"visible", sprite.Visible},
                   {"alpha", sprite.Alpha},
                   {"dead", sprite.IsDead}});
  }
  return out;
}

}  // namespace nk
