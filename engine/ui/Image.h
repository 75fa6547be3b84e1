#pragma once
// A picture on the canvas: a sprite stretched over the object's rect and
// multiplied by the colour, or a plain coloured rectangle when there is no
// sprite. Filled images show only a part of the picture (fillAmount 0..1)
// growing horizontally, vertically or radially around the centre.
//
// Templates name the sprite by resource path (`spritePath`, or
// "atlas#cell" for a sprite of an atlas); it is loaded through the engine's
// ResourceStore the first time it is needed after the path changed.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Tweenable.h"
#include "engine/resources/ResourceNaming.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic, public FillTarget {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values per method.
  static constexpr int kOriginLeft = 0, kOriginRight = 1;          // horizontal
  static constexpr int kOriginBottom = 0, kOriginTop = 1;          // vertical
  static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

  std::string_view typeName() const override { return "Image"; }
  // How the template field "sprite" names its picture.
  static constexpr ResourceNaming kSpriteNaming{NamedKind::Picture};

  // A picture the template names is looked up when the object is placed,
  // so that a missing one is reported (once per scene) whether or not it is
  // ever drawn; such an image then draws nothing and does not try again.
  void awake() override;

  // The sprite (resolved from spritePath when that changed).
  std::shared_ptr<const Sprite> sprite();
  void setSprite(std::shared_ptr<const Sprite> sprite);
  // Names the sprite by resource path; loaded on first use.
  void setSpritePath(std::string path);

  float fillAmount() const override { return fillAmount_; }
  void setFillAmount(float amount) override;

  // Sizes the rect to the sprite's pixel size (nothing without a sprite).
  void setNativeSize();

  void populate(DrawList& out, const DrawContext& context) override;

  std::string spritePath;  // a template field; see sprite()
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

 private:
  void resolveSprite();
  Rect drawRect(const Rect& rect) const;

  std::shared_ptr<const Sprite> sprite_;
  // The path sprite_ was resolved from; none when it must be resolved again.
  std::optional<std::string> resolvedPath_;
  float fillAmount_ = 1;
};

}  // namespace engine
