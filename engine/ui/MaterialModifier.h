#pragma once
// What a component implements to change the material a Graphic of its
// object is drawn with. Mix it into a Component. When a Graphic's material
// is worked out (the first time it is drawn, and again after it was marked
// dirty), every modifier on its object, in component order, receives the
// material so far and returns the one to draw with (often the same). A
// modifier that is switched off returns what it was given.
#include <memory>

namespace engine {

class Material;

class MaterialModifier {
 public:
  virtual ~MaterialModifier() = default;
  virtual std::shared_ptr<Material> modifiedMaterial(const std::shared_ptr<Material>& base) = 0;
};

}  // namespace engine
