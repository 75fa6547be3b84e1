/*
 * Keeps pictures and their names in two parallel lists, so one index serves both. The atlas
 * overload builds name and picture pairs and passes them to the list overload, which does the
 * filling.
 */
#include "game/app/ui/AtlasData.h"

#include "engine/resources/SpriteAtlas.h"

namespace game {

void AtlasData::SetSprites(const std::vector<std::pair<std::string, SpritePtr>>& sprites) {
  // Both lists are emptied and filled together; changing only one would break the shared index.
  mListSprite.clear();
  mListSpriteName.clear();
  for (const auto& [name, sprite] : sprites) {
    mListSprite.push_back(sprite);
    mListSpriteName.push_back(name);
  }
}

void AtlasData::SetSprites(const engine::SpriteAtlas& atlas) {
  std::vector<std::pair<std::string, SpritePtr>> named;
  for (const SpritePtr& sprite : atlas.sprites()) named.emplace_back(sprite->name, sprite);
  SetSprites(named);
}

AtlasData::SpritePtr AtlasData::GetSpriteFromName(std::string_view name) const {
  for (const SpritePtr& sprite : mListSprite) {
    // Compares the picture's own name, which can differ from the listed name that GetIndexByName
    // searches. Null entries are skipped.
    if (sprite && sprite->name == name) return sprite;
  }
  return nullptr;
}

AtlasData::SpritePtr AtlasData::GetSpriteFromIndex(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= mListSprite.size()) return nullptr;
  return mListSprite[static_cast<size_t>(index)];
}

std::string AtlasData::GetSpriteNameByIndex(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= mListSpriteName.size()) return {};
  return mListSpriteName[static_cast<size_t>(index)];
}

int AtlasData::GetIndexByName(std::string_view name) const {
  for (size_t i = 0; i < mListSpriteName.size(); ++i) {
    // With duplicate names the lowest index wins.
    if (mListSpriteName[i] == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace game
