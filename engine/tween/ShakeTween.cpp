/*
 * Shakes a value around the one it had at the start. capture draws random points and the time at
 * which each is reached, with the resting value last, and render blends between the two points
 * around the current time.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

ShakeTween::ShakeTween(TweenManager& manager, Getter getter, Setter setter, double duration,
                       ShakeSettings settings)
    : Tween(manager, duration), get_(std::move(getter)), set_(std::move(setter)), settings_(settings) {
  setEase(Ease::Linear);
}

void ShakeTween::capture() {
  rest_ = get_();
  const double d = duration();
  // vibrato counts points per second: 10 over 0.5 seconds gives 5. At least two are needed, one
  // offset and the return to rest.
  const int n = std::max(2, static_cast<int>(std::floor(settings_.vibrato * d)));
  const float r = std::max(0.0f, settings_.randomness);
  points_.clear();
  ends_.clear();
  float angle = manager().randomRange(0, 360);
  double time = 0;
  for (int i = 0; i < n; ++i) {
    // Swings to the opposite side, give or take r degrees.
    if (i > 0) angle = angle - 180 + manager().randomRange(-r, r);
    // When fading, segments lengthen as the offsets shrink: for d = 1 and n = 4 they last 0.1,
    // 0.2, 0.3 and 0.4.
    time += settings_.fadeOut ? 2 * d * (i + 1) / (static_cast<double>(n) * (n + 1)) : d / n;
    ends_.push_back(time);
    if (i == n - 1) {
      points_.push_back(rest_);
      break;
    }
    float magnitude = settings_.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n) : 1;
    float radians = angle * kPi / 180;
    const Vec3& s = settings_.strength;
    Vec3 offset{s.x * std::cos(radians), s.y * std::sin(radians), s.z * std::cos(radians)};
    points_.push_back(rest_ + offset * magnitude);
  }
  ends_.back() = d;  // the sum of the fade-out segments, without rounding
}

void ShakeTween::render(double eased) {
  if (points_.empty()) return;
  if (eased >= 1) {
    set_(rest_);
    return;
  }
  double time = std::max(0.0, eased) * duration();
  // Finds the first segment ending at or after this time.
  size_t i = static_cast<size_t>(std::lower_bound(ends_.begin(), ends_.end(), time) - ends_.begin());
  i = std::min(i, points_.size() - 1);
  double begin = i == 0 ? 0 : ends_[i - 1];
  double span = ends_[i] - begin;
  const Vec3& from = i == 0 ? rest_ : points_[i - 1];
  float t = span > 0 ? static_cast<float>((time - begin) / span) : 1;
  set_(lerp(from, points_[i], std::clamp(t, 0.0f, 1.0f)));
}

}  // namespace engine
