#pragma once
// A collection of pictures with their names, in a fixed order: what an
// atlas picture component chooses from. Filled from a sprite atlas of the
// content pack or from a list of named pictures.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/resources/Sprite.h"

namespace engine {
class SpriteAtlas;
}

namespace game {

class AtlasData {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  std::vector<SpritePtr> mListSprite;
  std::vector<std::string> mListSpriteName;

  // Empties both lists and refills them in the given order.
  void SetSprites(const std::vector<std::pair<std::string, SpritePtr>>& sprites);
  // Every sprite of the atlas under its own name.
  void SetSprites(const engine::SpriteAtlas& atlas);

  const std::vector<std::string>& GetListSpritesName() const { return mListSpriteName; }
  // The first picture whose own name is `name`; null when none is.
  SpritePtr GetSpriteFromName(std::string_view name) const;
  // The index lookups need an index inside the lists (null / "" outside).
  SpritePtr GetSpriteFromIndex(int index) const;
  std::string GetSpriteNameByIndex(int index) const;
  // The index of the name in the name list, else -1.
  int GetIndexByName(std::string_view name) const;
};

}  // namespace game
