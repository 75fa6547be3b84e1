#pragma once
// What tweens animate besides the transform: components that expose a
// colour, an alpha or a fill amount implement these, and the tween module
// looks them up on the target object.
#include "engine/core/Math.h"

namespace engine {

class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color color() const = 0;
  virtual void setColor(const Color& color) = 0;
};

// An alpha of its own (an alpha group); preferred over a colour's alpha when
// an object has both.
class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float alpha() const = 0;
  virtual void setAlpha(float alpha) = 0;
};

class FillTarget {
 public:
  virtual ~FillTarget() = default;
  virtual float fillAmount() const = 0;
  virtual void setFillAmount(float amount) = 0;
};

}  // namespace engine
