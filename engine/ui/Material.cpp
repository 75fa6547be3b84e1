/*
 * Maps shader names to drawing effects and keeps each material's named vectors.
 */
#include "engine/ui/Material.h"

namespace engine {

std::optional<ShaderEffect> shaderEffect(std::string_view name) {
  if (name == shaders::kDefault) return ShaderEffect{};
  if (name == shaders::kGrey) return ShaderEffect{true, false};
  if (name == shaders::kSoftMask) return ShaderEffect{false, true};
  if (name == shaders::kGreySoftMask) return ShaderEffect{true, true};
  return std::nullopt;
}

bool shaderExists(std::string_view name) { return shaderEffect(name).has_value(); }

// Made on first use and the same pointer ever after, which lets Graphic::newItem recognise it by
// comparison. A change to it shows on every Graphic drawn with it.
const std::shared_ptr<Material>& Material::defaultUi() {
  static const std::shared_ptr<Material> material = std::make_shared<Material>(std::string(shaders::kDefault));
  return material;
}

void Material::setVector(std::string_view name, const ShaderVector& value) {
  auto it = vectors_.find(name);
  if (it == vectors_.end()) {
    vectors_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

// An empty result means the name was never set, which differs from a vector of zeros.
std::optional<ShaderVector> Material::vector(std::string_view name) const {
  auto it = vectors_.find(name);
  if (it == vectors_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
