/*
 * Passes size, colour and line spacing on to the label beside this component. The label is looked
 * up on each call, and without one the call does nothing.
 */
#include "game/talk/uGUI_Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/talk/LabelStyle.h"

namespace game {

engine::Label* uGUI_Text::TargetLabel() const { return gameObject().getComponent<engine::Label>(); }

void uGUI_Text::Text_Size(int size) {
  if (engine::Label* label = TargetLabel()) applyTextSize(*label, size);
}

void uGUI_Text::Text_Color(const engine::Color& color) {
  if (engine::Label* label = TargetLabel()) label->setColor(color);
}

void uGUI_Text::Text_LineSpacing_PxSize(float pixels) {
  if (engine::Label* label = TargetLabel()) applyLineSpacingPx(*label, pixels);
}

}  // namespace game
