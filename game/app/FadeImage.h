#pragma once
// The full-screen cover of a fade: an engine Image on the same object whose
// coverage follows the range. The mask decides how it covers:
//   Plain       the cover colour over the whole screen, its alpha = range;
//   Horizontal  a wipe from left to right, the filled part = range;
//   Radial      a clockwise sweep around the centre, the swept part = range.
// At range 0 nothing is drawn and nothing is blocked; above 0 the cover
// takes every tap while RayBlock is on.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/app/IFade.h"
#include "game/app/ui/WaitBehaviour.h"

namespace engine {
class Image;
}

namespace game {

enum class FadeMask { Plain = 0, Horizontal = 1, Radial = 2 };

class FadeImage : public WaitBehaviour, public IFade {
 public:
  static constexpr std::string_view kTypeName = "FadeImage";
  std::string_view typeName() const override { return kTypeName; }

  // Template fields: the mask, the cover colour, whether the cover blocks
  // taps.
  FadeMask maskTexture = FadeMask::Plain;
  engine::Color color = engine::Color::black();
  bool rayBlock = true;

  void UpdateMaskTexture(FadeMask mask);
  void UpdateColor(const engine::Color& cover);
  void RayBlock(bool flag);

  float Range() const override { return range_; }
  void Range(float range) override;

  // The picture that draws the cover (made when the object has none).
  engine::Image* Cover();

  void awake() override;

 private:
  // Brings the picture in line with the mask, colour, range and ray block.
  void Apply();

  engine::Ref<engine::Image> cover_;
  float range_ = 0;
};

}  // namespace game
