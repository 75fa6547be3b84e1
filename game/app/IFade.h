#pragma once
// What draws a fade: one number, the cut-out range, from 0 (nothing
// covered) to 1 (fully covered). A Fade finds its implementation among the
// components of its own object.
namespace game {

class IFade {
 public:
  virtual ~IFade() = default;
  virtual float Range() const = 0;
  virtual void Range(float range) = 0;
};

}  // namespace game
