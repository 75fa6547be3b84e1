/*
 * Moves a content object inside a viewport by drag, inertia, spring or direct request, and reports
 * the new normalized position. Bounds are worked out in the viewport's space, while positions and
 * velocity live in the space of the content's parent, so vectors are converted between the two
 * before they are combined. Drag events place the content straight from the pointer; lateUpdate
 * does the motion after release and measures the velocity during a drag. Both paths end in
 * setContentPosition, which holds locked axes still, and notifyIfMoved compares against the last
 * recorded position to decide whether listeners are called.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"

namespace engine {

namespace {

// Differences up to this size count as in bounds, so rounding in the matrix work does not start a
// correction.
constexpr float kBoundsSlack = 0.001f;

float component(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& component(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled `overStretch` past its bounds is shown out: less
// and less the further it is pulled.
float rubberDelta(float overStretch, float viewSize) {
  // Pulling 50 past the edge of a view 100 wide shows 1 - 1 / 1.275 of the view, about 21.6. The
  // result approaches viewSize but does not reach it however far the pull goes, and it keeps the
  // sign of the pull.
  if (viewSize <= 0) return 0;
  float sign = overStretch < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards the target (the usual smooth damp).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps an elasticity of 0 from dividing by zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True once the step has reached or passed the target from the side it started on; snapping
  // there stops the spring from swinging past.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

Rect boundsOf(const std::array<Vec2, 4>& points) {
  Vec2 lo = points[0], hi = points[0];
  for (const Vec2& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Affine2 parentWorld(const GameObject& object) {
  return object.parent() ? object.parent()->worldMatrix() : Affine2{};
}

}  // namespace

GameObject* ScrollList::viewObject() const {
  if (GameObject* v = viewport.get()) return v;
  return &gameObject();
}

Rect ScrollList::viewBounds() const { return viewObject()->localRect(); }

// The content's corners are carried through canvas space into the viewport's, so a scaled or
// rotated content still gets an axis-aligned box. With no content or no invertible matrix the view
// itself is returned, which reads as nothing to scroll.
Rect ScrollList::contentBounds() const {
  GameObject* c = content.get();
  if (!c) return viewBounds();
  auto inverse = viewObject()->worldMatrix().inverse();
  if (!inverse) return viewBounds();
  auto corners = c->worldCorners();
  for (Vec2& p : corners) p = inverse->apply(p);
  Rect bounds = boundsOf(corners);
  // Content smaller than the viewport is treated as the viewport's size,
  // placed by the content's pivot (a short list sticks to its pivot side).
  Rect view = viewBounds();
  Vec2 pivot = c->rect().pivot;
  if (bounds.w < view.w) {
    // Content 60 wide in a view of 100 has an excess of 40: pivot 0 leaves x alone and the box
    // grows to the right, pivot 1 moves x back by 40 so the right edge stays put.
    float excess = view.w - bounds.w;
    bounds.x -= excess * pivot.x;
    bounds.w = view.w;
  }
  if (bounds.h < view.h) {
    float excess = view.h - bounds.h;
    bounds.y -= excess * pivot.y;
    bounds.h = view.h;
  }
  return bounds;
}

// For a view of 0..100 and content at -20..180, a delta of 30 gives 10..210 and an answer of -10;
// a delta of -100 gives -120..80 and an answer of 20. The answer comes on top of delta. Since
// contentBounds is at least as large as the view, both edges cannot be inside it at once.
Vec2 ScrollList::offsetToBounds(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Rect view = viewBounds();
  Rect bounds = contentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float lo = component(bounds.min(), axis) + component(delta, axis);
    float hi = component(bounds.max(), axis) + component(delta, axis);
    float toMin = component(view.min(), axis) - lo;
    float toMax = component(view.max(), axis) - hi;
    if (toMin < -kBoundsSlack) component(offset, axis) = toMin;
    else if (toMax > kBoundsSlack) component(offset, axis) = toMax;
  }
  return offset;
}

Vec2 ScrollList::viewPointAt(Vec2 canvas) const {
  auto inverse = viewObject()->worldMatrix().inverse();
  return inverse ? inverse->apply(canvas) : Vec2{};
}

// Goes through canvas space, as the viewport and the content's parent may differ in scale or
// rotation. If the parent's matrix has no inverse the vector is returned unchanged.
Vec2 ScrollList::viewToContentParent(Vec2 v) const {
  GameObject* c = content.get();
  if (!c) return v;
  auto inverse = parentWorld(*c).inverse();
  Vec2 canvas = viewObject()->worldMatrix().applyVector(v);
  return inverse ? inverse->applyVector(canvas) : v;
}

Vec2 ScrollList::contentParentToView(Vec2 v) const {
  GameObject* c = content.get();
  if (!c) return v;
  auto inverse = viewObject()->worldMatrix().inverse();
  Vec2 canvas = parentWorld(*c).applyVector(v);
  return inverse ? inverse->applyVector(canvas) : v;
}

void ScrollList::setContentPosition(Vec2 anchored) {
  GameObject* c = content.get();
  if (!c) return;
  Vec2 current = c->anchoredPosition();
  if (!horizontal) anchored.x = current.x;
  if (!vertical) anchored.y = current.y;
  c->setAnchoredPosition(anchored);
}

void ScrollList::moveContentInView(Vec2 viewDelta) {
  if (GameObject* c = content.get()) setContentPosition(c->anchoredPosition() + viewToContentParent(viewDelta));
}

// --- normalized position ---

Vec2 ScrollList::normalizedPosition() const {
  Rect view = viewBounds();
  Rect bounds = contentBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    // With the view at 0..100 and content at -50..150, 100 is hidden and 50 of it lies below the
    // view's minimum, so the position is 0.5.
    float hidden = component(Vec2{bounds.w, bounds.h}, axis) - component(Vec2{view.w, view.h}, axis);
    float shown = component(view.min(), axis) - component(bounds.min(), axis);
    // Nothing to scroll here, and dividing by hidden would blow up; the answer is one end or the
    // other.
    if (hidden <= kBoundsSlack) {
      component(out, axis) = shown > kBoundsSlack ? 1.0f : 0.0f;
    } else {
      component(out, axis) = shown / hidden;
    }
  }
  return out;
}

// The inverse of normalizedPosition: with 100 hidden, 0.25 puts the content's minimum 25 before
// the view's. The position is not clamped, so a value outside 0..1 moves the content past its
// edge.
void ScrollList::setNormalizedPosition(Vec2 position) {
  Rect view = viewBounds();
  Rect bounds = contentBounds();
  Vec2 shift;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float hidden = component(Vec2{bounds.w, bounds.h}, axis) - component(Vec2{view.w, view.h}, axis);
    float wantedMin = component(view.min(), axis) - component(position, axis) * hidden;
    component(shift, axis) = wantedMin - component(bounds.min(), axis);
  }
  moveContentInView(shift);
  velocity_ = {};
  notifyIfMoved();
}

void ScrollList::setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
void ScrollList::setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

void ScrollList::scrollToChild(const GameObject& child, bool centre) {
  auto inverse = viewObject()->worldMatrix().inverse();
  if (!content || !inverse) return;
  auto corners = child.worldCorners();
  for (Vec2& p : corners) p = inverse->apply(p);
  Rect target = boundsOf(corners);
  Rect view = viewBounds();
  Vec2 shift;
  for (int axis = 0; axis < 2; ++axis) {
    float lo = component(target.min(), axis), hi = component(target.max(), axis);
    float viewLo = component(view.min(), axis), viewHi = component(view.max(), axis);
    float& s = component(shift, axis);
    // In a view of 0..100 a child at 120..150 gives a shift of -50. A child larger than the view
    // is lined up with its low edge, and one already whole in view leaves the shift at 0.
    if (centre) s = (viewLo + viewHi) / 2 - (lo + hi) / 2;
    else if (lo < viewLo || hi - lo > viewHi - viewLo) s = viewLo - lo;
    else if (hi > viewHi) s = viewHi - hi;
  }
  // Locked axes are cleared before the bounds check, which takes the shift as the move about to
  // happen.
  if (!horizontal) shift.x = 0;
  if (!vertical) shift.y = 0;
  shift += offsetToBounds(shift);
  moveContentInView(shift);
  velocity_ = {};
  notifyIfMoved();
}

// --- dragging ---

void ScrollList::onPointerDown(const PointerEvent&) { velocity_ = {}; }

void ScrollList::onBeginDrag(const PointerEvent& event) {
  GameObject* c = content.get();
  if (!c || !groupEffectAt(gameObject()).interactable) return;
  dragging_ = true;
  velocity_ = {};
  // Both starting points are kept for the whole drag, so onDrag computes the position afresh from
  // them and rounding does not pile up between events.
  pointerStart_ = viewPointAt(event.position);
  contentStart_ = c->anchoredPosition();
}

void ScrollList::onDrag(const PointerEvent& event) {
  GameObject* c = content.get();
  if (!dragging_ || !c) return;
  Vec2 pointerDelta = viewToContentParent(viewPointAt(event.position) - pointerStart_);
  Vec2 position = contentStart_ + pointerDelta;
  // Bounds are tested for the wanted move, measured from where the content is now rather than from
  // where the drag began.
  Vec2 offset = viewToContentParent(offsetToBounds(contentParentToView(position - c->anchoredPosition())));
  position += offset;
  if (movementType == MovementType::Elastic) {
    Rect view = viewBounds();
    // The position already sits on the edge at this point; subtracting the damped share of the
    // correction lets the content out again in the direction of the pull.
    if (offset.x != 0) position.x -= rubberDelta(offset.x, view.w);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, view.h);
  }
  setContentPosition(position);
}

void ScrollList::onEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollList::onEnable() {
  dragging_ = false;
  velocity_ = {};
  hasPrevious_ = false;
}

// Settles the content while no drag is on, and otherwise tracks how fast the drag moves it. It
// runs on unscaled time, so the clock's time scale does not slow it.
void ScrollList::lateUpdate() {
  GameObject* c = content.get();
  if (!c) return;
  float dt = static_cast<float>(engine().clock().unscaledDeltaTime());
  Vec2 offset = viewToContentParent(offsetToBounds({}));
  bool needsMove = offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0;
  if (!dragging_ && needsMove && dt > 0) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = component(velocity_, axis);
      float& p = component(position, axis);
      float off = component(offset, axis);
      if (movementType == MovementType::Elastic && off != 0) {
        p = smoothDamp(p, p + off, v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: two steps of half a
        // second leave 0.135 of the velocity, the same as one full second.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Inertia may have carried the content past the edge in this very step, so the new position
      // is corrected before it is applied.
      position += viewToContentParent(offsetToBounds(contentParentToView(position - c->anchoredPosition())));
    }
    setContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0 && hasPrevious_) {
    // Needs previousPosition_ from the last recorded move, so it must come before notifyIfMoved
    // overwrites it. At 60 frames a second each new measurement weighs about 1/6, which smooths
    // out a jerky pointer before release.
    Vec2 measured = (c->anchoredPosition() - previousPosition_) / dt;
    velocity_ = lerp(velocity_, measured, std::min(1.0f, dt * 10));
  }
  notifyIfMoved();
}

// The first call after onEnable just records the position, as there is nothing yet to compare it
// with. Later calls report a move once, because the new position is stored before the listeners
// run.
void ScrollList::notifyIfMoved() {
  GameObject* c = content.get();
  if (!c) return;
  Vec2 now = c->anchoredPosition();
  bool moved = !hasPrevious_ || !(now == previousPosition_);
  bool first = !hasPrevious_;
  previousPosition_ = now;
  hasPrevious_ = true;
  if (moved && !first) onValueChanged.invoke(normalizedPosition());
}

}  // namespace engine
