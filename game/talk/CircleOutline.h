#pragma once
// The circle outline effect of a text label: a colour drawn around the
// glyphs at a distance on each axis. Scenes place it beside a label;
// UIText switches and colours it. Enabled is the component's own flag.
//
// It drives the outline of the Label on its object: while enabled (and
// its object active) the label draws the outline, otherwise it draws none.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
}

namespace game {

class CircleOutline : public engine::Component {
 public:
  std::string_view typeName() const override { return "CircleOutline"; }

  // Sets both fields and shows them on the label when enabled.
  void setOutline(const engine::Color& color, engine::Vec2 distance);
  // Hands the fields to the label again (after changing them directly).
  void refresh();

  void onEnable() override;
  void onDisable() override;

  engine::Color effectColor = engine::Color::black();
  engine::Vec2 effectDistance{1, 1};

 private:
  engine::Label* label() const;
};

}  // namespace game
