#include "engine/render/RectCopy.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Output pixels within which corners count as the same point; the matrices
// of turned objects leave float noise of about 1e-5 px.
constexpr float kPixelTolerance = 0.01f;
// Texture coordinates within which two corners share an edge.
constexpr float kUvTolerance = 1e-5f;
// Angles this close to a quarter turn are taken as that quarter turn.
constexpr double kAngleSnapDegrees = 0.01;

bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

double snappedAngle(Vec2 u) {
  double degrees = std::atan2(static_cast<double>(u.y), static_cast<double>(u.x)) * 180.0 / 3.14159265358979323846;
  double quarter = std::round(degrees / 90.0) * 90.0;
  if (std::fabs(degrees - quarter) <= kAngleSnapDegrees) degrees = quarter;
  if (degrees <= -180.0) degrees += 360.0;
  return degrees;
}

}  // namespace

std::optional<RectCopy> fitRectCopy(const std::array<Vec2, 4>& p, const std::array<Vec2, 4>& uv) {
  const auto& [a, b, c, d] = p;
  // The texture must run along the edges: u changes along a-b only, v along
  // a-d only.
  const float du = uv[1].x - uv[0].x, dv = uv[3].y - uv[0].y;
  if (std::fabs(du) <= kUvTolerance || std::fabs(dv) <= kUvTolerance) return std::nullopt;
  if (!near(uv[1].y, uv[0].y, kUvTolerance) || !near(uv[3].x, uv[0].x, kUvTolerance) ||
      !near(uv[2].x, uv[1].x, kUvTolerance) || !near(uv[2].y, uv[3].y, kUvTolerance)) {
    return std::nullopt;
  }
  // A rectangle: opposite corners share their midpoint, and the edges at a
  // meet at a right angle.
  const Vec2 e1 = b - a, e2 = d - a;
  const float w = e1.length(), h = e2.length();
  if (w <= kPixelTolerance || h <= kPixelTolerance) return std::nullopt;
  const Vec2 gap = (a + c) - (b + d);
  if (gap.length() > kPixelTolerance) return std::nullopt;
  if (std::fabs(dot(e1, e2)) > kPixelTolerance * (w + h)) return std::nullopt;

  // The directions of the texture's +u and +v in the output.
  const Vec2 u = e1 * ((du > 0 ? 1.0f : -1.0f) / w);
  const Vec2 v = e2 * ((dv > 0 ? 1.0f : -1.0f) / h);
  RectCopy copy;
  copy.angle = snappedAngle(u);
  // Turned by the angle, +v points at (-sin, cos); the other way is a
  // mirror, which SDL applies as a vertical flip before turning.
  const double rad = copy.angle * 3.14159265358979323846 / 180.0;
  const Vec2 turnedV{static_cast<float>(-std::sin(rad)), static_cast<float>(std::cos(rad))};
  copy.flipVertical = dot(v, turnedV) < 0;
  if (copy.angle == 180.0) {
    // A half turn is both flips: keep the copy axis-aligned.
    copy.angle = 0;
    copy.flipHorizontal = true;
    copy.flipVertical = !copy.flipVertical;
  }
  const Vec2 centre = (a + c) * 0.5f;
  copy.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
  copy.src = {std::min(uv[0].x, uv[1].x), std::min(uv[0].y, uv[3].y), std::fabs(du), std::fabs(dv)};
  return copy;
}

Rect snapToPixels(const Rect& r) {
  const float x0 = std::round(r.x), y0 = std::round(r.y);
  const float x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
