/*
 * Two pointer helpers that save state when the gesture starts and put it back at its end: a
 * sibling index in one, the switched-off raycast targets in the other.
 */
#include "game/effects/widgets/DragHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Graphic.h"

namespace game {

void uGUI_DragFront::onPointerDown(const engine::PointerEvent&) {
  index_ = gameObject().siblingIndex();
  engine::GameObject* parent = gameObject().parent();
  // Indices start at 0, so among four children the last place is 3.
  if (parent) gameObject().setSiblingIndex(static_cast<int>(parent->childCount()) - 1);
}

void uGUI_DragFront::onPointerUp(const engine::PointerEvent&) {
  if (isRestoreIndex) gameObject().setSiblingIndex(index_);
}

void uGUI_DragMove::onBeginDrag(const engine::PointerEvent&) {
  hitTargets_.clear();
  for (engine::Graphic* graphic : gameObject().getComponentsInChildren<engine::Graphic>(true)) {
    // Graphics that were already off stay out of the list, so onEndDrag does not turn them on.
    if (!graphic->raycastTarget()) continue;
    hitTargets_.emplace_back(graphic);
    graphic->setRaycastTarget(false);
  }
}

void uGUI_DragMove::onDrag(const engine::PointerEvent& event) {
  engine::RectTransform& rect = gameObject().rect();
  rect.anchoredPosition = {rect.anchoredPosition.x + event.delta.x, rect.anchoredPosition.y + event.delta.y};
}

void uGUI_DragMove::onEndDrag(const engine::PointerEvent&) {
  for (const engine::Ref<engine::Graphic>& graphic : hitTargets_) {
    if (engine::Graphic* target = graphic.get()) target->setRaycastTarget(true);
  }
  hitTargets_.clear();
}

}  // namespace game
