#pragma once
// Clips everything drawn below its object to the object's rectangle (the
// canvas-aligned bounds of its corners), and makes points outside it miss
// the Graphics below for hit testing. Scroll lists put one on their
// viewport.
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
 public:
  std::string_view typeName() const override { return "RectMask"; }
};

}  // namespace engine
