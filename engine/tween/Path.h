#pragma once
// A path through way points, walked at constant speed: a polyline, or a
// uniform Catmull-Rom curve through every point. Before the first point the
// curve uses the first point itself; after the last it uses
// last + (last - previous). The curve's length is measured by a table of
// cumulative lengths sampled along each segment.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class Path {
 public:
  Path() = default;
  Path(std::vector<Vec3> points, PathType type);

  PathType type() const { return type_; }
  const std::vector<Vec3>& points() const { return points_; }
  float length() const { return lengths_.empty() ? 0 : lengths_.back(); }

  // The point at `fraction` (0..1) of the total length.
  Vec3 at(float fraction) const;
  Vec3 atDistance(float distance) const;
  // How far along the path way point `index` lies.
  float distanceOfPoint(size_t index) const;

 private:
  static constexpr int kSamplesPerSegment = 24;

  Vec3 curve(size_t segment, float t) const;
  // The segment and its parameter at sample position `sample` (fractional).
  Vec3 atSample(double sample) const;
  size_t samplesPerSegment() const { return type_ == PathType::Linear ? 1 : kSamplesPerSegment; }

  std::vector<Vec3> points_;
  PathType type_ = PathType::Linear;
  std::vector<float> lengths_;  // cumulative length at every sample
};

}  // namespace engine
