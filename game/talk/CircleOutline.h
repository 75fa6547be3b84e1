#pragma once
// The circle outline effect of a text label: a colour drawn around the
// glyphs at a distance on each axis. Scenes place it beside a label;
// UIText switches and colours it. Enabled is the component's own flag.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class CircleOutline : public engine::Component {
 public:
  std::string_view typeName() const override { return "CircleOutline"; }

  engine::Color effectColor = engine::Color::black();
  engine::Vec2 effectDistance{1, 1};
};

}  // namespace game
