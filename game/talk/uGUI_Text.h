#pragma once
// The UIText helpers for a plain label, as a component placed beside it.
// It has no outline: the outline operations do nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

namespace game {

class uGUI_Text : public engine::Component {
 public:
  std::string_view typeName() const override { return "uGUI_Text"; }

  void Text_Size(int size);
  void Text_Color(const engine::Color& color);
  void Text_LineSpacing_PxSize(float pixels);
  void Outline_Color(const engine::Color& /*color*/, float /*distance*/) {}
  void Outline_Hide() {}

  // The label on this object.
  engine::Label* TargetLabel() const;
};

}  // namespace game
