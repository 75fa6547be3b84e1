#include "game/talk/CircleOutline.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

engine::Label* CircleOutline::label() const { return gameObject().getComponent<engine::Label>(); }

void CircleOutline::setOutline(const engine::Color& color, engine::Vec2 distance) {
  effectColor = color;
  effectDistance = distance;
  refresh();
}

void CircleOutline::refresh() {
  if (!isActiveAndEnabled()) return;
  if (engine::Label* text = label()) text->setOutline(effectColor, effectDistance);
}

void CircleOutline::onEnable() { refresh(); }

void CircleOutline::onDisable() {
  // Also runs before destruction; a label destroyed with the object is
  // already out of reach and needs no clearing.
  if (engine::Label* text = label()) text->clearOutline();
}

}  // namespace game
