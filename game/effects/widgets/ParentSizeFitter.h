#pragma once
// Gives a target rectangle this object's width and/or height whenever this
// object's size changes (checked every frame).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class ParentSizeFitter : public engine::Component {
 public:
  bool SizeFitterW = true;
  bool SizeFitterH = true;
  engine::Ref<engine::GameObject> targetParent;

  void lateUpdate() override;
  // What a change of this object's size does.
  void OnRectTransformDimensionsChange();

 private:
  engine::Vec2 lastSize_{-1, -1};
};

}  // namespace game
