#pragma once
// A tween along a path of way points at constant speed (see Path.h). When
// it starts, the object's current position becomes the first point unless
// it already equals the first given point.
#include <functional>
#include <vector>

#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace engine {

class PathTween : public Tween {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;

  PathTween(TweenManager& manager, Getter getter, Setter setter, std::vector<Vec3> points, PathType type,
            double duration);

  // The path in use once the tween has started.
  const Path& path() const { return path_; }

 protected:
  void capture() override;
  void render(double eased) override;

 private:
  Getter get_;
  Setter set_;
  std::vector<Vec3> points_;
  PathType type_;
  Path path_;
};

}  // namespace engine
