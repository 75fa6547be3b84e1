#pragma once
// A text label with size, colour, spacing and outline helpers. The
// outline is the CircleOutline component on the same object, when there
// is one.
#include "engine/core/Math.h"
#include "engine/ui/Label.h"

namespace game {

class UIText : public engine::Label {
 public:
  std::string_view typeName() const override { return "UIText"; }

  void Text_Size(int size);
  void Text_Color(const engine::Color& color) { setColor(color); }
  void Text_LineSpacing_PxSize(float pixels);
  // Enables the outline with that colour, `distance` on both axes.
  void Outline_Color(const engine::Color& color, float distance);
  void Outline_Hide();
};

}  // namespace game
