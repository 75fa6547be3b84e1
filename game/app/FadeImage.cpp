/*
 * Keeps an engine Image in step with four stored values: mask, colour, ray block and range. Each
 * setter stores its value and then runs Apply, which rewrites the picture from all four, so the
 * setters may be called in any order. A direct write to one of the public fields does not show
 * until the next Apply.
 */
#include "game/app/FadeImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void FadeImage::awake() { Apply(); }

engine::Image* FadeImage::Cover() {
  if (!cover_) {
    engine::Image* image = gameObject().getComponent<engine::Image>();
    cover_ = image ? image : gameObject().addComponent<engine::Image>();
  }
  return cover_.get();
}

void FadeImage::UpdateMaskTexture(FadeMask mask) {
  maskTexture = mask;
  Apply();
}

void FadeImage::UpdateColor(const engine::Color& cover) {
  color = cover;
  Apply();
}

void FadeImage::RayBlock(bool flag) {
  rayBlock = flag;
  Apply();
}

void FadeImage::Range(float range) {
  range_ = range;
  Apply();
}

void FadeImage::Apply() {
  engine::Image* image = Cover();
  if (!image) return;
  // Only the picture gets the clamped value; Range() still returns what was set. With range 1.5
  // and a colour alpha of 0.8, Plain draws alpha 0.8.
  const float coverage = std::clamp(range_, 0.0f, 1.0f);
  image->setEnabled(coverage > 0);
  image->setRaycastTarget(rayBlock);
  switch (maskTexture) {
    case FadeMask::Plain:
      image->type = engine::Image::Type::Simple;
      image->setColor(color.withAlpha(color.a * coverage));
      break;
    case FadeMask::Horizontal:
      image->type = engine::Image::Type::Filled;
      image->fillMethod = engine::Image::FillMethod::Horizontal;
      image->fillOrigin = engine::Image::kOriginLeft;
      image->setFillAmount(coverage);
      image->setColor(color);
      break;
    case FadeMask::Radial:
      image->type = engine::Image::Type::Filled;
      image->fillMethod = engine::Image::FillMethod::Radial360;
      image->fillOrigin = engine::Image::kRadialTop;
      image->fillClockwise = true;
      image->setFillAmount(coverage);
      image->setColor(color);
      break;
  }
}

}  // namespace game
