/*
 * Shows one sprite of an atlas on the object's Image. Waking loads the atlas, and until that
 * succeeds UpdateSeletedImage has no sprites to work with. The choice is kept both as an index and
 * as a name, and drawing goes by the name.
 */
#include "game/app/ui/UIAtlasImage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Image.h"

namespace game {

void UIAtlasImage::awake() {
  if (atlasPath.empty() || !engine::checkNamedResource(*this, "atlas", kAtlasNaming, atlasPath)) return;
  if (auto atlas = engine().resources().loadAtlas(atlasPath)) {
    Atlas.SetSprites(*atlas);
    engine::checkNamedResource(*this, "mSpriteName", kSpriteNaming, mSpriteName, atlasPath);
  } else {
    engine::Log::error("ui", gameObject().path() + ": atlas \"" + atlasPath + "\" did not load");
  }
}

void UIAtlasImage::CurrentSpriteIndex(int index) {
  mCurrentSpriteIndex = index;
  // Changes the choice only; the picture follows at the next UpdateSeletedImage.
  mSpriteName = Atlas.GetSpriteNameByIndex(index);
}

engine::Image* UIAtlasImage::GetImage() const { return gameObject().getComponent<engine::Image>(); }

void UIAtlasImage::UpdateSeletedImage(bool force) {
  engine::Image* image = GetImage();
  if (!image || Atlas.mListSprite.empty()) return;
  image->setSprite(nullptr);
  image->setSprite(Atlas.GetSpriteFromName(mSpriteName));
  // force stands in for AutoSetNativeSize but does not override takesNativeSize.
  if (takesNativeSize() && (force || AutoSetNativeSize)) image->setNativeSize();
}

void UIAtlasImage::SetImage(std::string_view name, bool SetNativeSizeFlg) {
  engine::Image* image = GetImage();
  AtlasData::SpritePtr sprite = Atlas.GetSpriteFromName(name);
  // An unknown name leaves the picture and the stored choice as they were.
  if (!image || !sprite) return;
  image->setSprite(nullptr);
  image->setSprite(sprite);
  if (takesNativeSize() && SetNativeSizeFlg) image->setNativeSize();
  // Looks up the name the sprite itself carries, not the argument, so the stored index and name
  // belong to the same entry. A negative index leaves both unchanged.
  const int index = Atlas.GetIndexByName(sprite->name);
  if (index >= 0) {
    mCurrentSpriteIndex = index;
    mSpriteName = sprite->name;
  }
}

}  // namespace game
