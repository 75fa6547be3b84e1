/*
 * At most two materials, shared by the pictures that ask for them, carry the mask's values, so one
 * write reaches every picture drawn with them. They are created on demand in replacementFor; from
 * then on lateUpdate compares fresh parameters with the last ones written. Switching the mask on
 * or off only marks materials, which leads the pictures to choose again.
 */
#include "game/effects/widgets/RectSoftAlphaMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/effects/widgets/AlphaMaskMaterial.h"

namespace game {

void RectSoftAlphaMask::onEnable() {
  for (engine::Image* picture : gameObject().getComponentsInChildren<engine::Image>(true)) {
    if (&picture->gameObject() == &gameObject()) continue;
    // A follower already present is kept with the rectParent it has, so switching the mask on
    // again does not add a second one.
    if (!picture->gameObject().getComponent<AlphaMaskMaterial>()) {
      picture->gameObject().addComponent<AlphaMaskMaterial>()->rectParent = this;
    }
    picture->material.markDirty();
  }
}

void RectSoftAlphaMask::onDisable() { markPicturesBelow(); }

void RectSoftAlphaMask::markPicturesBelow() {
  for (AlphaMaskMaterial* follower : gameObject().getComponentsInChildren<AlphaMaskMaterial>(true)) {
    follower->markPictureDirty();
  }
}

void RectSoftAlphaMask::lateUpdate() {
  if (!currentMaterial && !greyMaterial) return;
  const Parameters now = parameters();
  // The stored parameters start as zeros, which a real rectangle could match, so the flag tells
  // "nothing written yet" apart from "unchanged".
  if (hasWritten_ && now == written_) return;
  for (const auto& material : {currentMaterial, greyMaterial}) {
    if (material) write(*material, now);
  }
  written_ = now;
  hasWritten_ = true;
}

std::shared_ptr<engine::Material> RectSoftAlphaMask::replacementFor(const std::shared_ptr<engine::Material>& base) {
  if (!base) return base;
  if (base->shaderName() == engine::shaders::kDefault) {
    if (!currentMaterial) currentMaterial = makeReplacement(engine::shaders::kSoftMask);
    return currentMaterial;
  }
  if (base->shaderName() == engine::shaders::kGrey) {
    if (!greyMaterial) greyMaterial = makeReplacement(engine::shaders::kGreySoftMask);
    return greyMaterial;
  }
  return base;
}

std::shared_ptr<engine::Material> RectSoftAlphaMask::makeReplacement(std::string_view shader) {
  auto material = std::make_shared<engine::Material>(std::string(shader));
  // Written at once, so that the first frame it is drawn in is masked.
  written_ = parameters();
  hasWritten_ = true;
  write(*material, written_);
  // written_ has just been replaced, so the material made earlier must get the same values here.
  // Otherwise lateUpdate would see no change and leave it with the old ones.
  for (const auto& other : {currentMaterial, greyMaterial}) {
    if (other) write(*other, written_);
  }
  return material;
}

RectSoftAlphaMask::Parameters RectSoftAlphaMask::parameters() const {
  const auto corners = gameObject().worldCorners();
  // Starting from a real corner, the box grows to hold all the corners, so a rotated rectangle is
  // masked by the upright box around it.
  engine::Vec2 lo = corners[0], hi = corners[0];
  for (const engine::Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  const engine::Vec2 own = gameObject().size();
  // A rectangle 200 wide whose box spans 100 gives 0.5, which turns a border of 10 into 5. A zero
  // size gives 0 instead of a division by zero.
  const float sx = own.x != 0 ? (hi.x - lo.x) / own.x : 0;
  const float sy = own.y != 0 ? (hi.y - lo.y) / own.y : 0;
  Parameters values;
  values.min = {lo.x, lo.y, 0, 0};
  values.max = {hi.x, hi.y, 0, 0};
  values.softEdge = {SoftEdge[0] * sx, SoftEdge[1] * sy, SoftEdge[2] * sx, SoftEdge[3] * sy};
  return values;
}

void RectSoftAlphaMask::write(engine::Material& material, const Parameters& values) {
  material.setVector(engine::shaders::kMin, values.min);
  material.setVector(engine::shaders::kMax, values.max);
  material.setVector(engine::shaders::kSoftEdge, values.softEdge);
}

}  // namespace game
