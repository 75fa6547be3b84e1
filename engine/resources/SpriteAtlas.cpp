/*
 * Scans the sprites in insertion order and returns shared ownership of the match, so the sprite
 * can outlive the atlas.
 */
#include "engine/resources/SpriteAtlas.h"

namespace engine {

std::shared_ptr<const Sprite> SpriteAtlas::find(std::string_view name) const {
  for (const auto& sprite : sprites_) {
    if (sprite->name == name) return sprite;
  }
  return nullptr;
}

}  // namespace engine
