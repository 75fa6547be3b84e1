/*
 * Hands size and line spacing to helpers shared with uGUI_Text, and switches the outline through
 * the CircleOutline beside the label, which is looked up on each call; without one the outline
 * calls do nothing.
 */
#include "game/talk/UIText.h"

#include "engine/core/GameObject.h"
#include "game/talk/CircleOutline.h"
#include "game/talk/LabelStyle.h"

namespace game {

void UIText::Text_Size(int size) { applyTextSize(*this, size); }

void UIText::Text_LineSpacing_PxSize(float pixels) { applyLineSpacingPx(*this, pixels); }

void UIText::Outline_Color(const engine::Color& color, float distance) {
  auto* outline = gameObject().getComponent<CircleOutline>();
  if (!outline) return;
  outline->setOutline(color, {distance, distance});
  // Enabling shows the new fields; when already enabled setOutline did.
  outline->setEnabled(true);
}

void UIText::Outline_Hide() {
  if (auto* outline = gameObject().getComponent<CircleOutline>()) outline->setEnabled(false);
}

}  // namespace game
