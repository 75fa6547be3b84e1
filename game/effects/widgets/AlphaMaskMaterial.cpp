/*
 * Chooses between a picture's own material and its mask's replacement. modifiedMaterial makes the
 * choice and records it in `following_`; lateUpdate marks the material dirty once a followed mask
 * no longer covers the picture.
 */
#include "game/effects/widgets/AlphaMaskMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/effects/widgets/RectSoftAlphaMask.h"

namespace game {

void AlphaMaskMaterial::awake() {
  if (!gameObject().getComponent<engine::Image>()) destroy();
}

void AlphaMaskMaterial::markPictureDirty() {
  if (auto* picture = gameObject().getComponent<engine::Image>()) picture->material.markDirty();
}

bool AlphaMaskMaterial::underMask() const {
  const RectSoftAlphaMask* mask = rectParent.get();
  if (!mask) return false;
  const engine::GameObject& holder = mask->gameObject();
  return &holder == &gameObject() || gameObject().isChildOf(&holder);
}

void AlphaMaskMaterial::lateUpdate() {
  // Moved out from under the mask (or the mask is gone): the material is
  // worked out again, which looks for a mask anew.
  if (following_ && !underMask()) {
    // Cleared first, so the rebuild is requested once rather than every frame.
    following_ = false;
    markPictureDirty();
  }
}

std::shared_ptr<engine::Material> AlphaMaskMaterial::modifiedMaterial(const std::shared_ptr<engine::Material>& base) {
  following_ = false;
  if (!enabled()) return base;
  // A stored mask that still covers the picture is kept, even if a nearer one exists.
  if (!underMask()) rectParent = gameObject().getComponentInParent<RectSoftAlphaMask>();
  RectSoftAlphaMask* mask = rectParent.get();
  if (!mask) {
    destroy();
    return base;
  }
  if (!mask->isActiveAndEnabled()) return base;
  following_ = true;
  return mask->replacementFor(base);
}

}  // namespace game
