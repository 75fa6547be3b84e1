/*
 * Caches the material that results from passing the Graphic's own one through its object's
 * modifiers in turn.
 */
#include "engine/ui/MaterialState.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/MaterialModifier.h"

namespace engine {

const std::shared_ptr<Material>& MaterialState::own() const { return own_ ? own_ : Material::defaultUi(); }

void MaterialState::setOwn(std::shared_ptr<Material> material) {
  own_ = std::move(material);
  dirty_ = true;
}

const std::shared_ptr<Material>& MaterialState::forRendering(GameObject& object) const {
  if (!dirty_) return rendered_;
  // Cleared before the modifiers run, so a setOwn() call made by one of them still forces another
  // pass next time.
  dirty_ = false;
  std::shared_ptr<Material> material = own();
  for (Component* component : object.components()) {
    if (component->isDestroyed()) continue;
    if (auto* modifier = dynamic_cast<MaterialModifier*>(component)) material = modifier->modifiedMaterial(material);
  }
  // A null result from the last modifier falls back to the unmodified material.
  rendered_ = material ? std::move(material) : own();
  return rendered_;
}

}  // namespace engine
