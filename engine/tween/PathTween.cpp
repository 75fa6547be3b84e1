#include "engine/tween/PathTween.h"

namespace engine {

namespace {
// Positions closer than this are the same point (a path authored from the
// object's own position would otherwise start with an empty segment).
constexpr float kSamePoint = 1e-4f;
}  // namespace

PathTween::PathTween(TweenManager& manager, Getter getter, Setter setter, std::vector<Vec3> points, PathType type,
                     double duration)
    : Tween(manager, duration), get_(std::move(getter)), set_(std::move(setter)), points_(std::move(points)),
      type_(type) {}

void PathTween::capture() {
  Vec3 current = get_();
  std::vector<Vec3> points = points_;
  if (points.empty() || (points.front() - current).length() > kSamePoint) points.insert(points.begin(), current);
  path_ = Path(std::move(points), type_);
}

void PathTween::render(double eased) { set_(path_.at(static_cast<float>(eased))); }

}  // namespace engine
