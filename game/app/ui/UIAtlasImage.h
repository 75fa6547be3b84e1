#pragma once
// A picture component's companion that shows one picture of an atlas,
// chosen by index or by name. Templates name the atlas by resource path
// ("atlas": "Gallery/art_thumb"); it is loaded when the component wakes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/ResourceNaming.h"
#include "game/app/ui/AtlasData.h"

namespace engine {
class Image;
}

namespace game {

class UIAtlasImage : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "UIAtlasImage";
  std::string_view typeName() const override { return kTypeName; }
  // How the template fields "atlas" and "mSpriteName" name what they show.
  static constexpr engine::ResourceNaming kAtlasNaming{engine::NamedKind::Atlas};
  static constexpr engine::ResourceNaming kSpriteNaming{engine::NamedKind::AtlasSprite, {}, "atlas"};

  AtlasData Atlas;
  std::string atlasPath;  // the atlas resource loaded into Atlas on wake
  int mCurrentSpriteIndex = 0;
  std::string mSpriteName;
  bool AutoSetNativeSize = true;

  // Loads the atlas; a missing atlas, or a sprite name it lacks, is one
  // line naming the template, the object and the name.
  void awake() override;

  int CurrentSpriteIndex() const { return mCurrentSpriteIndex; }
  // Stores the index and takes the name at that index.
  void CurrentSpriteIndex(int index);
  engine::Image* GetImage() const;
  // Clears the picture, then shows the one named mSpriteName; native size
  // when `force` or AutoSetNativeSize is set.
  void UpdateSeletedImage(bool force);
  // Shows the named picture when the atlas has it (otherwise nothing
  // changes), with its native size when asked.
  void SetImage(std::string_view name, bool SetNativeSizeFlg);
  const std::vector<AtlasData::SpritePtr>& GetListImage() const { return Atlas.mListSprite; }

 protected:
  // Whether this kind of picture takes a native size.
  virtual bool takesNativeSize() const { return true; }
};

// The same on a picture that keeps its size (no native size).
class UIAtlasSprite : public UIAtlasImage {
 public:
  static constexpr std::string_view kTypeName = "UIAtlasSprite";
  std::string_view typeName() const override { return kTypeName; }

 protected:
  bool takesNativeSize() const override { return false; }
};

}  // namespace game
