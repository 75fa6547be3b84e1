#pragma once
// A paged carousel over an endless list of equal pages: buttons and drags
// move the content one page at a time with an eased move, and the page
// reached is reported as 0 ... count - 1 however far the current page has
// run below 0 or past the count. InitScroll sets up the EndlessPageList of
// this object (added when missing), which keeps the pages under the view
// as the content moves.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace engine {
class GameObject;
class ScrollList;
}  // namespace engine

namespace game {

class UI_InfiniteScrollSnap : public engine::Component, public engine::PointerHandler {
 public:
  using Curve = std::function<float(float)>;

  // The drag's snap and the buttons' move: easing curve and seconds.
  Curve curve = [](float t) { return t; };
  float duration = 0.3f;
  Curve autoScrollCurve = [](float t) { return t; };
  float autoScrollDuration = 0.3f;
  float itemOffset = 100;  // the page width
  // The scroll view (its ScrollList); none: this object's.
  engine::Ref<engine::GameObject> scrollView;
  std::function<void(int)> OnCompleteEvent;

  void InitScroll();
  void MoveRight();
  void MoveLeft();
  int CurrentPage() const { return currentPage_; }
  int CurrentPageClamped() const;
  int PageCount() const { return pageCount_; }
  bool IsDragging() const { return dragging_; }
  bool IsScrolling() const { return scrolling_; }
  // The page under the content's present position.
  int PageUnderContent() const;
  static engine::Vec2 PagePosition(int page, float itemOffset) { return {-itemOffset * static_cast<float>(page), 0}; }

  bool wantsDrag() const override { return true; }
  void onBeginDrag(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;
  void onEndDrag(const engine::PointerEvent& event) override;
  void update() override;
  void onDisable() override;

 private:
  engine::ScrollList* view() const;
  engine::GameObject* content() const;
  void startMove(const Curve& ease, float seconds);
  void finishMove();

  int currentPage_ = 0;
  int pageCount_ = 0;
  bool scrolling_ = false;
  bool dragging_ = false;
  engine::Vec2 from_;
  engine::Vec2 target_;
  float elapsed_ = 0;
  float moveSeconds_ = 0;
  Curve moveCurve_;
  float swipeDistance_ = 0;
  float swipeTime_ = 0;
};

}  // namespace game
