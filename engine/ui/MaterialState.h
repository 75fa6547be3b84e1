#pragma once
// The material side of a Graphic: its own material (the engine's default
// unless one is set) and the material it is drawn with, which the
// MaterialModifiers on its object derive from the own one. The derived
// material is kept until something marks it dirty: a new own material, a
// modifier switched on or off, or a modifier whose answer changed.
#include <memory>

namespace engine {

class GameObject;
class Material;

class MaterialState {
 public:
  // The own material; never null (the default when none was set).
  const std::shared_ptr<Material>& own() const;
  void setOwn(std::shared_ptr<Material> material);

  void markDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }

  // The material to draw with, worked out again when dirty.
  const std::shared_ptr<Material>& forRendering(GameObject& object) const;

 private:
  std::shared_ptr<Material> own_;
  mutable std::shared_ptr<Material> rendered_;
  mutable bool dirty_ = true;
};

}  // namespace engine
