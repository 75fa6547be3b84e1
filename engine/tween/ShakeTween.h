#pragma once
// A shake: moves a vector property through random points around its start
// value and back to rest.
//
// With duration d, vibrato v, strength s, randomness r (degrees):
//   N = max(2, floor(v * d)) points. Without fade out each segment lasts
//   d / N; with fade out segment i lasts 2 d (i + 1) / (N (N + 1)).
//   Directions: the first angle is uniform in [0, 360); each later one is
//   the previous - 180 + a uniform offset in (-r, r).
//   Point i (all but the last) is start + m_i * (s.x cos a, s.y sin a,
//   s.z cos a), m_i = 1, or 1 - i / N with fade out; the last point is the
//   start value itself, so a shake always ends exactly at rest.
// The motion between points is linear. The points are drawn once, when the
// shake starts; a restart replays the same shake.
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

struct ShakeSettings {
  Vec3 strength;
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
};

class ShakeTween : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;

  ShakeTween(TweenManager& manager, Getter getter, Setter setter, double duration, ShakeSettings settings);

  // The points the shake passes through (known once it has started).
  const std::vector<Vec3>& points() const { return points_; }
  const Vec3& restValue() const { return rest_; }

 protected:
  void capture() override;
  void render(double eased) override;

 private:
  Getter get_;
  Setter set_;
  ShakeSettings settings_;
  Vec3 rest_;
  std::vector<Vec3> points_;
  std::vector<double> ends_;  // time at which each segment ends
};

}  // namespace engine
