#pragma once
// Put on each picture below a RectSoftAlphaMask: it draws the picture with
// the mask's replacement of its material while the mask is switched on, and
// with the picture's own material otherwise. Without a mask to follow it
// takes the nearest one among its object and parents; finding none, it
// removes itself. A picture that leaves its mask's subtree has its material
// rebuilt on the next frame, and so looks for a mask again.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/MaterialModifier.h"

namespace game {

class RectSoftAlphaMask;

class AlphaMaskMaterial : public engine::Component, public engine::MaterialModifier {
 public:
  std::string_view typeName() const override { return "AlphaMaskMaterial"; }

  engine::Ref<RectSoftAlphaMask> rectParent;

  void awake() override;
  void onEnable() override { markPictureDirty(); }
  void onDisable() override { markPictureDirty(); }
  void lateUpdate() override;

  std::shared_ptr<engine::Material> modifiedMaterial(const std::shared_ptr<engine::Material>& base) override;
  // Has the picture's material worked out again before it is next drawn.
  void markPictureDirty();

 private:
  bool underMask() const;

  bool following_ = false;  // the last answer was the mask's replacement
};

}  // namespace game
