/*
 * Polls its object's size and, on a change, passes the chosen axes to the target, which keeps its
 * own value on the other axis.
 */
#include "game/effects/widgets/ParentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void ParentSizeFitter::lateUpdate() {
  const engine::Vec2 size = gameObject().size();
  if (size.x == lastSize_.x && size.y == lastSize_.y) return;
  lastSize_ = size;
  OnRectTransformDimensionsChange();
}

void ParentSizeFitter::OnRectTransformDimensionsChange() {
  engine::GameObject* target = targetParent.get();
  if (!target || (!SizeFitterW && !SizeFitterH)) return;
  const engine::Vec2 own = gameObject().size();
  const engine::Vec2 theirs = target->size();
  const float dx = own.x - theirs.x;
  const float dy = own.y - theirs.y;
  // This is a squared distance, so sizes less than 0.00001 apart count as equal and the target is
  // left alone.
  if (dx * dx + dy * dy < 1e-10f) return;
  engine::Log::debug("ui", "[OnRectTransformDimensionsChange Change sizeDelta]");
  target->setSize({SizeFitterW ? own.x : theirs.x, SizeFitterH ? own.y : theirs.y});
}

}  // namespace game
