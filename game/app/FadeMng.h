#pragma once
// The fade with a choice of mask and cover colour, and the combined
// cover-then-uncover steps scenes use for their own transitions. Its cover
// is the FadeImage on the same object.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/app/Fade.h"
#include "game/app/FadeImage.h"

namespace game {

class FadeMng : public Fade {
 public:
  static constexpr std::string_view kTypeName = "FadeMng";
  std::string_view typeName() const override { return kTypeName; }

  // The cover picture (found on this object when the manager wakes).
  engine::Ref<FadeImage> C_fI;
  // The masks by number; number 0 is the plain mask of scene changes.
  std::vector<FadeMask> MaskTexture{FadeMask::Plain, FadeMask::Horizontal, FadeMask::Radial};

  // Mask number `TypeIndex` and the cover colour (black when not given).
  void UpdateMaskTexture(int TypeIndex, const engine::Color& mColor);
  void UpdateMaskTexture(int TypeIndex);
  void UpdateMaskTexture(FadeMask mTexture, const engine::Color& mColor);
  void UpdateMaskTexture(FadeMask mTexture);
  // Only the colour.
  void UpdateMaskTexture(const engine::Color& mColor);

  // Cover over `fadeinTime`, uncover over `fadeoutTime`, then `action`.
  void Fade_WrappingSwitch(float fadeinTime, float fadeoutTime, Action action);
  void Fade_WrappingSwitch(float fadeinTime, float fadeoutTime);
  // As above, with `betweenaction` run while fully covered (to change what
  // lies behind the cover).
  void Fade_WrappingSwitchBtAction(float fadeinTime, float fadeoutTime, Action betweenaction, Action action);

  // Whether the cover blocks taps.
  void RayBlock(bool flag);

  void awake() override;

 private:
  FadeImage* Cover();
};

}  // namespace game
