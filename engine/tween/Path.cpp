/*
 * Measures a path once, at construction, into a table of cumulative lengths, and uses it to turn
 * distances into points; this keeps the speed even where the curve's own parameter does not. A
 * fraction becomes a distance, then a fractional sample position, then a segment and its
 * parameter. With fewer than two points the table stays empty and the length is 0.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace engine {

Path::Path(std::vector<Vec3> points, PathType type) : points_(std::move(points)), type_(type) {
  if (points_.size() < 2) return;
  size_t per = samplesPerSegment();
  size_t samples = (points_.size() - 1) * per;
  // One entry more than there are samples, for the start: three points on a curve give 48 samples
  // and 49 entries.
  lengths_.reserve(samples + 1);
  lengths_.push_back(0);
  Vec3 previous = points_.front();
  for (size_t i = 1; i <= samples; ++i) {
    Vec3 p = atSample(static_cast<double>(i));
    lengths_.push_back(lengths_.back() + (p - previous).length());
    previous = p;
  }
}

Vec3 Path::curve(size_t segment, float t) const {
  const Vec3& p1 = points_[segment];
  const Vec3& p2 = points_[segment + 1];
  if (type_ == PathType::Linear) return lerp(p1, p2, t);
  const Vec3& p0 = segment == 0 ? p1 : points_[segment - 1];
  Vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 + (p2 - p1);
  float t2 = t * t;
  float t3 = t2 * t;
  // Coefficients of the cubic in t, halved at the end; they give p1 at t = 0 and p2 at t = 1.
  Vec3 a = p1 * 2;
  Vec3 b = p2 - p0;
  Vec3 c = p0 * 2 - p1 * 5 + p2 * 4 - p3;
  Vec3 d = p1 * 3 - p0 - p2 * 3 + p3;
  return (a + b * t + c * t2 + d * t3) * 0.5f;
}

Vec3 Path::atSample(double sample) const {
  size_t per = samplesPerSegment();
  size_t segments = points_.size() - 1;
  if (sample <= 0) return points_.front();
  if (sample >= static_cast<double>(segments * per)) return points_.back();
  // With 24 samples per segment, sample 30 is segment 1 at t = 0.25.
  auto segment = static_cast<size_t>(sample / static_cast<double>(per));
  double t = sample / static_cast<double>(per) - static_cast<double>(segment);
  // A way point is hit exactly, not through the cubic's rounding.
  if (t <= 0) return points_[segment];
  return curve(segment, static_cast<float>(t));
}

Vec3 Path::at(float fraction) const {
  if (points_.empty()) return {};
  if (fraction >= 1) return points_.back();
  return atDistance(std::max(0.0f, fraction) * length());
}

Vec3 Path::atDistance(float distance) const {
  if (points_.empty()) return {};
  if (lengths_.empty() || distance <= 0) return points_.front();
  if (distance >= length()) return points_.back();
  // The sample interval that holds this distance, then linearly inside it.
  auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  // The checks above keep both j and j + 1 inside the table. For lengths 0, 10, 30 and distance
  // 15, j is 1 and inside is 0.25, giving sample 1.25.
  size_t j = static_cast<size_t>(upper - lengths_.begin()) - 1;
  float span = lengths_[j + 1] - lengths_[j];
  float inside = span > 0 ? (distance - lengths_[j]) / span : 0;
  return atSample(static_cast<double>(j) + inside);
}

float Path::distanceOfPoint(size_t index) const {
  if (lengths_.empty()) return 0;
  // An index past the last way point counts as the last.
  size_t sample = std::min(index, points_.size() - 1) * samplesPerSegment();
  return lengths_[sample];
}

}  // namespace engine
