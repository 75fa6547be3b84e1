#pragma once
// A group setting for a whole subtree: its alpha multiplies into every
// Graphic below (and into nested groups), `interactable` false makes every
// control below ignore the pointer, `blocksRaycasts` false makes the
// Graphics below invisible to hit testing. A group with ignoreParentGroups
// starts afresh: the groups above it do not apply below it.
#include "engine/core/Component.h"
#include "engine/core/Tweenable.h"

namespace engine {

class GameObject;

class AlphaGroup : public Component, public AlphaTarget {
 public:
  std::string_view typeName() const override { return "AlphaGroup"; }

  float alpha() const override { return alpha_; }
  void setAlpha(float alpha) override { alpha_ = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }

  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

 private:
  float alpha_ = 1;
};

// The combined effect of the enabled groups on an object and its ancestors.
struct GroupEffect {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Folds one object's own groups into the effect inherited from its parent.
GroupEffect applyGroups(const GameObject& object, const GroupEffect& inherited);
// The effect at an object, walking up the tree.
GroupEffect groupEffectAt(const GameObject& object);

}  // namespace engine
