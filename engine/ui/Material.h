#pragma once
// A material: the shader a Graphic is drawn with and the values the shader
// reads. The engine has no programmable shaders; its shaders are the
// drawing modes of the renderer, known by name:
//
//   "UI/Default"                 the picture as it is
//   "UI/Default Grey"            the picture in grey (its luminance)
//   "UI/Default Soft Mask"       the picture with its alpha faded to 0 across
//                                a soft border inside a canvas rectangle, and
//                                nothing outside it
//   "UI/Default Grey Soft Mask"  both
//
// The soft-mask shaders read "_Min" and "_Max" (the rectangle's corners in
// canvas space, x and y first) and "_SoftEdge" (the border widths in canvas
// units: left, bottom, right, top). Across a border the alpha falls linearly
// from 1 at its inner edge to 0 at the rectangle's edge; where two borders
// meet, the two falls multiply.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using ShaderVector = std::array<float, 4>;

namespace shaders {
inline constexpr std::string_view kDefault = "UI/Default";
inline constexpr std::string_view kGrey = "UI/Default Grey";
inline constexpr std::string_view kSoftMask = "UI/Default Soft Mask";
inline constexpr std::string_view kGreySoftMask = "UI/Default Grey Soft Mask";
inline constexpr std::string_view kMin = "_Min";
inline constexpr std::string_view kMax = "_Max";
inline constexpr std::string_view kSoftEdge = "_SoftEdge";
}  // namespace shaders

// Whether the engine draws a shader of that name.
bool shaderExists(std::string_view name);

// What a shader does to the pictures drawn with it.
struct ShaderEffect {
  bool grey = false;
  bool softMask = false;
};
// Nothing for a name the engine does not know (drawn as the default).
std::optional<ShaderEffect> shaderEffect(std::string_view name);

class Material {
 public:
  explicit Material(std::string shader) : shader_(std::move(shader)) {}

  // The engine's default interface material, shared by every Graphic that
  // has no material of its own.
  static const std::shared_ptr<Material>& defaultUi();

  const std::string& shaderName() const { return shader_; }
  void setShader(std::string shader) { shader_ = std::move(shader); }

  void setVector(std::string_view name, const ShaderVector& value);
  std::optional<ShaderVector> vector(std::string_view name) const;

 private:
  std::string shader_;
  std::map<std::string, ShaderVector, std::less<>> vectors_;
};

}  // namespace engine
