#include "engine/core/RectTransform.h"

#include <cmath>

namespace engine {

Affine2 rotationScaleMatrix(const Vec3& euler, const Vec3& scale) {
  const float toRad = kPi / 180.0f;
  float cx = std::cos(euler.x * toRad), sx = std::sin(euler.x * toRad);
  float cy = std::cos(euler.y * toRad), sy = std::sin(euler.y * toRad);
  float cz = std::cos(euler.z * toRad), sz = std::sin(euler.z * toRad);
  // R = Ry * Rx * Rz (Z applied first); only the rows and columns for x and
  // y matter, since points lie in the z = 0 plane and the view is straight on.
  float r00 = cy * cz + sy * sx * sz;
  float r01 = -cy * sz + sy * sx * cz;
  float r10 = cx * sz;
  float r11 = cx * cz;
  Affine2 m;
  m.a = r00 * scale.x;
  m.b = r01 * scale.y;
  m.c = r10 * scale.x;
  m.d = r11 * scale.y;
  return m;
}

}  // namespace engine
