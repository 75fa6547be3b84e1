#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles
// and the 2D affine matrix used for rect transforms.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float xx, float yy, float zz = 0) : x(xx), y(yy), z(zz) {}
  constexpr explicit Vec3(Vec2 v, float zz = 0) : x(v.x), y(v.y), z(zz) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Colour with float channels 0..1, as the interface components use them.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float rr, float gg, float bb, float aa = 1) : r(rr), g(gg), b(bb), a(aa) {}
  static constexpr Color rgba8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr bool operator==(const Color&) const = default;
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};
inline Color lerp(const Color& a, const Color& b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Parses an HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one
// of the fixed colour names. Anything else yields no colour.
std::optional<Color> parseHtmlColor(std::string_view text);
// "#RRGGBBAA" in upper case.
std::string toHtmlColor(const Color& c);

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: the minimum corner
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + w, y + h}; }
  constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  constexpr bool operator==(const Rect&) const = default;
};

// Row-major 2x3 affine matrix: p' = M * (x, y, 1).
struct Affine2 {
  float a = 1, b = 0, tx = 0;  // first row
  float c = 0, d = 1, ty = 0;  // second row
  Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, a * o.tx + b * o.ty + tx,
            c * o.a + d * o.c, c * o.b + d * o.d, c * o.tx + d * o.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  // The inverse; a singular matrix (a zero scale) yields nullopt.
  std::optional<Affine2> inverse() const;
  static Affine2 translation(Vec2 t) { return {1, 0, t.x, 0, 1, t.y}; }
};

}  // namespace engine
