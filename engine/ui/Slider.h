#pragma once
// A value between a minimum and a maximum, shown by a fill rect that grows
// along the slider and a handle that sits at the value. Pressing or
// dragging on the slider sets the value from the pointer (pressing the
// handle itself keeps the handle's offset under the pointer).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/ActionList.h"

namespace engine {

class Slider : public Component, public PointerHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  std::string_view typeName() const override { return "Slider"; }

  // The value, kept within [minValue, maxValue] and whole when asked
  // (halves round to even).
  float value() const { return clampValue(value_); }
  // Sets the value and calls onValueChanged when it changed.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  // Stores the value as given (templates may set the range after it);
  // value() clamps it on every read.
  void setValueUnclamped(float value) { value_ = value; }
  float normalizedValue() const;
  void setNormalizedValue(float fraction);

  bool isInteractable() const;

  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  bool wantsDrag() const override { return true; }

  void onEnable() override { updateVisuals(); }
  void lateUpdate() override { updateVisuals(); }

  // Places the fill rect and the handle for the current value.
  void updateVisuals();

  ActionList<float> onValueChanged;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  Direction direction = Direction::LeftToRight;
  bool interactable = true;

 private:
  float clampValue(float v) const;
  bool horizontal() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  // The object whose rect the value spans.
  GameObject* track() const;
  // The fraction of the track at a canvas point, minus the press offset.
  float fractionAt(Vec2 canvas) const;
  void setFromPointer(Vec2 canvas);

  float value_ = 0;
  float handleOffset_ = 0;  // along the axis, in the track's units
};

}  // namespace engine
