#pragma once
// The value a property tween animates, as up to four floats: a number, a
// 2D or 3D vector or a colour converts in and out without loss, so that one
// tween class serves every property.
#include <array>

#include "engine/core/Math.h"

namespace engine {

struct TweenValue {
  std::array<float, 4> v{0, 0, 0, 0};

  constexpr TweenValue() = default;
  constexpr TweenValue(float x) : v{x, 0, 0, 0} {}
  constexpr TweenValue(Vec2 p) : v{p.x, p.y, 0, 0} {}
  constexpr TweenValue(Vec3 p) : v{p.x, p.y, p.z, 0} {}
  constexpr TweenValue(const Color& c) : v{c.r, c.g, c.b, c.a} {}

  constexpr float number() const { return v[0]; }
  constexpr Vec2 vec2() const { return {v[0], v[1]}; }
  constexpr Vec3 vec3() const { return {v[0], v[1], v[2]}; }
  constexpr Color color() const { return {v[0], v[1], v[2], v[3]}; }

  constexpr TweenValue operator+(const TweenValue& o) const {
    TweenValue r;
    for (size_t i = 0; i < 4; ++i) r.v[i] = v[i] + o.v[i];
    return r;
  }
  constexpr bool operator==(const TweenValue&) const = default;
};

// The value at fraction t from a to b; exactly a at 0 and exactly b at 1.
constexpr TweenValue mix(const TweenValue& a, const TweenValue& b, float t) {
  TweenValue r;
  for (size_t i = 0; i < 4; ++i) r.v[i] = (1 - t) * a.v[i] + t * b.v[i];
  return r;
}

}  // namespace engine
