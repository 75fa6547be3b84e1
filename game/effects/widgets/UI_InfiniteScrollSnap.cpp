/*
 * Buttons and finished drags both choose a page and call startMove, which records start, target
 * and timing; update advances the move and finishMove lands it and reports the page. The scrolling
 * flag ties these together: buttons are ignored while it is set, and a new drag clears it.
 * currentPage_ runs without bounds and is wrapped only for reporting, which needs the count taken
 * in InitScroll.
 */
#include "game/effects/widgets/UI_InfiniteScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/ScrollList.h"
#include "game/effects/widgets/EndlessPageList.h"
#include "game/util/uGUITools.h"

namespace game {

engine::ScrollList* UI_InfiniteScrollSnap::view() const {
  engine::GameObject* object = scrollView ? scrollView.get() : &gameObject();
  return object->getComponent<engine::ScrollList>();
}

engine::GameObject* UI_InfiniteScrollSnap::content() const {
  engine::ScrollList* list = view();
  return list ? list->content.get() : nullptr;
}

void UI_InfiniteScrollSnap::InitScroll() {
  engine::GameObject* pages = content();
  // The count is taken before the callback below, because CurrentPageClamped answers 0 for as long
  // as it is 0.
  pageCount_ = pages ? static_cast<int>(pages->childCount()) : 0;
  if (OnCompleteEvent) OnCompleteEvent(CurrentPageClamped());
  uGUITools::AddMissingComponent<EndlessPageList>(gameObject())->Init(view(), itemOffset);
}

int UI_InfiniteScrollSnap::CurrentPageClamped() const {
  if (pageCount_ <= 0) return 0;
  // The remainder keeps the sign of the page: with 5 pages, 7 gives 2, while -1 gives -1 and is
  // lifted to 4.
  const int page = currentPage_ % pageCount_;
  return page < 0 ? page + pageCount_ : page;
}

int UI_InfiniteScrollSnap::PageUnderContent() const {
  engine::GameObject* pages = content();
  if (!pages || itemOffset == 0) return currentPage_;
  // Higher pages lie further left, hence the minus sign: with pages 100 wide, x = -260 rounds to
  // -3 and gives page 3.
  return -static_cast<int>(std::nearbyint(pages->rect().anchoredPosition.x / itemOffset));
}

void UI_InfiniteScrollSnap::MoveRight() {
  if (scrolling_) return;
  ++currentPage_;
  startMove(autoScrollCurve, autoScrollDuration);
}

void UI_InfiniteScrollSnap::MoveLeft() {
  if (scrolling_) return;
  --currentPage_;
  startMove(autoScrollCurve, autoScrollDuration);
}

void UI_InfiniteScrollSnap::startMove(const Curve& ease, float seconds) {
  engine::GameObject* pages = content();
  scrolling_ = true;
  target_ = PagePosition(currentPage_, itemOffset);
  // The move starts where the content lies now, so one that follows a drag does not jump. Without
  // content the move still runs its time and reports.
  from_ = pages ? pages->rect().anchoredPosition : target_;
  elapsed_ = 0;
  moveSeconds_ = seconds;
  moveCurve_ = ease;
}

void UI_InfiniteScrollSnap::finishMove() {
  if (engine::GameObject* pages = content()) pages->rect().anchoredPosition = target_;
  // Cleared before the callback, so that a MoveRight or MoveLeft called from it is not ignored.
  scrolling_ = false;
  if (OnCompleteEvent) OnCompleteEvent(CurrentPageClamped());
}

void UI_InfiniteScrollSnap::update() {
  if (dragging_ && !scrolling_) swipeTime_ += static_cast<float>(engine().clock().deltaTime());
  if (!scrolling_) return;
  elapsed_ += static_cast<float>(engine().clock().deltaTime());
  // A duration of 0 or less yields 2, which is past the end, so the move finishes on this update
  // without dividing by zero.
  const float progress = moveSeconds_ > 0 ? elapsed_ / moveSeconds_ : 2;
  if (progress > 1) {
    finishMove();
    return;
  }
  // A missing curve means a linear move, and the clamp keeps a curve that overshoots from carrying
  // the content past either end.
  const float eased = std::clamp(moveCurve_ ? moveCurve_(progress) : progress, 0.0f, 1.0f);
  if (engine::GameObject* pages = content()) {
    pages->rect().anchoredPosition = {from_.x + (target_.x - from_.x) * eased, from_.y + (target_.y - from_.y) * eased};
  }
}

void UI_InfiniteScrollSnap::onBeginDrag(const engine::PointerEvent&) {
  // A drag takes over from a running move, which then ends without calling OnCompleteEvent.
  scrolling_ = false;
  dragging_ = true;
}

void UI_InfiniteScrollSnap::onDrag(const engine::PointerEvent& event) {
  if (dragging_ && !scrolling_) swipeDistance_ += event.delta.x;
}

void UI_InfiniteScrollSnap::onEndDrag(const engine::PointerEvent& event) {
  // The turn counts from the page under the content, not from the last target: at x = -130 with
  // pages 100 wide that is page 1, and a leftward swipe goes on to 2.
  currentPage_ = PageUnderContent();
  if (!scrolling_) {
    dragging_ = false;
    // A finger that ended left of where it went down turns to the next page;
    // anything else (not moving included) to the previous one.
    currentPage_ += event.position.x < event.pressPosition.x ? 1 : -1;
    startMove(curve, duration);
  }
  swipeDistance_ = 0;
  swipeTime_ = 0;
}

void UI_InfiniteScrollSnap::onDisable() {
  if (scrolling_) {
    // The content jumps to its target so that its position agrees with currentPage_;
    // OnCompleteEvent is not called for this.
    if (engine::GameObject* pages = content()) pages->rect().anchoredPosition = target_;
    scrolling_ = false;
  }
}

}  // namespace game
