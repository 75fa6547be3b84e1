#pragma once
// A scroll rect: a content object moved inside a viewport by dragging.
// Positions are kept in bounds (Clamped), pulled back after the drag with a
// rubber band (Elastic) or left free (Unrestricted); with inertia the
// content keeps moving after a release and slows down. The normalized
// position is 0..1 per axis: x 0 shows the content's left edge, 1 its
// right edge; y 0 shows its bottom, 1 its top.
//
// The viewport is the named object or the scroll list's own. It does not
// clip by itself: put a RectMask on the viewport for that.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/ActionList.h"

namespace engine {

class ScrollList : public Component, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  std::string_view typeName() const override { return "ScrollList"; }

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float x);
  void setVerticalNormalizedPosition(float y);

  // Moves the content the least distance that shows the child whole (or
  // centres it), kept in bounds unless the movement is unrestricted.
  void scrollToChild(const GameObject& child, bool centre = false);

  Vec2 velocity() const { return velocity_; }
  void stopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  bool wantsDrag() const override { return true; }
  void onPointerDown(const PointerEvent& event) override;
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;
  void lateUpdate() override;
  void onEnable() override;

  ActionList<Vec2> onValueChanged;

  Ref<GameObject> content;
  Ref<GameObject> viewport;  // null: this object
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the rubber band takes to settle
  bool inertia = true;
  float decelerationRate = 0.135f;  // the velocity left after one second

 private:
  GameObject* viewObject() const;
  Rect viewBounds() const;
  Rect contentBounds() const;  // in the viewport's space, widened to it
  // How far the content must move (viewport space) to be in bounds after
  // moving it by `delta`.
  Vec2 offsetToBounds(Vec2 delta) const;
  Vec2 viewPointAt(Vec2 canvas) const;
  // A vector of the viewport's space in the content parent's space.
  Vec2 viewToContentParent(Vec2 v) const;
  Vec2 contentParentToView(Vec2 v) const;
  void moveContentInView(Vec2 viewDelta);
  void setContentPosition(Vec2 anchored);
  void notifyIfMoved();

  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 velocity_;  // content parent units per second
  Vec2 previousPosition_;
  bool hasPrevious_ = false;
};

}  // namespace engine
