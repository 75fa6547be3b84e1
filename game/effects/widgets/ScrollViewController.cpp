/*
 * On each call the content's size is compared with the viewport's, one enabled axis at a time, and
 * the scroll list is touched only where the answer differs from its present setting. An axis that
 * is not enabled keeps whatever the list has.
 */
#include "game/effects/widgets/ScrollViewController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollList.h"

namespace game {

void ScrollViewController::ScrollFieldFixed() {
  engine::GameObject* object = scrollView ? scrollView.get() : &gameObject();
  engine::ScrollList* view = object->getComponent<engine::ScrollList>();
  engine::GameObject* content = view ? view->content.get() : nullptr;
  if (!content) return;
  // A list without a viewport is measured against its own object.
  engine::GameObject* viewport = view->viewport ? view->viewport.get() : &view->gameObject();
  const engine::Vec2 inner = content->size();
  const engine::Vec2 outer = viewport->size();
  if (EnableHorizontal) {
    // The comparison is strict: content 300 wide in a viewport of 300 does not scroll.
    const bool allowed = inner.x > outer.x;
    if (allowed != view->horizontal) {
      view->horizontal = allowed;
      horizontalFixed_ = !allowed;
      ScrollFieldFixed_Horizontal();
    }
  }
  if (EnableVertical) {
    const bool allowed = inner.y > outer.y;
    if (allowed != view->vertical) {
      view->vertical = allowed;
      verticalFixed_ = !allowed;
      engine::Log::debug("ui", "-----EnableVertical");
      ScrollFieldFixed_Vertical();
    }
  }
}

}  // namespace game
