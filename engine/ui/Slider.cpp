/*
 * Maps between a slider's value, a 0..1 fraction of its track and a pointer position. Presses and
 * drags become a fraction, then a value that goes through setValue; the visuals run the other way,
 * from value to anchors. They are refreshed in lateUpdate too, so a change made directly to the
 * range or direction shows up without a call to setValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"

namespace engine {

float Slider::clampValue(float v) const {
  // Sorting the ends lets minValue lie above maxValue, where std::clamp would otherwise have
  // undefined behaviour.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::nearbyint(v);
  return v;
}

void Slider::setValue(float v) {
  // Compares what value() reports, not the raw field: with a stored 5 in a range of 0..1, setting
  // 1 is no change.
  float before = value();
  value_ = clampValue(v);
  updateVisuals();
  if (value() != before) onValueChanged.invoke(value());
}

void Slider::setValueWithoutNotify(float v) {
  value_ = clampValue(v);
  updateVisuals();
}

float Slider::normalizedValue() const {
  if (std::fabs(maxValue - minValue) < 1e-6f) return 0;
  // Also holds for a falling range: 7.5 between 10 and 0 is -2.5 / -10, or 0.25.
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float fraction) { setValue(lerp(minValue, maxValue, std::clamp(fraction, 0.0f, 1.0f))); }

bool Slider::isInteractable() const {
  return interactable && enabled() && groupEffectAt(gameObject()).interactable;
}

// The handle's parent comes first, then the fill's, as their anchors are fractions of that
// parent's rect.
GameObject* Slider::track() const {
  if (GameObject* h = handleRect.get(); h && h->parent()) return h->parent();
  if (GameObject* f = fillRect.get(); f && f->parent()) return f->parent();
  return &gameObject();
}

float Slider::fractionAt(Vec2 canvas) const {
  GameObject* t = track();
  auto inverse = t->worldMatrix().inverse();
  if (!inverse) return normalizedValue();
  Vec2 local = inverse->apply(canvas);
  Rect r = t->localRect();
  // With a track from -100 to 100, a pointer at 50 and a press offset of 10, the fraction is 140 /
  // 200, or 0.7; a reversed slider returns 0.3.
  float along = horizontal() ? (local.x - handleOffset_ - r.x) / std::max(r.w, 1e-6f)
                             : (local.y - handleOffset_ - r.y) / std::max(r.h, 1e-6f);
  along = std::clamp(along, 0.0f, 1.0f);
  return reversed() ? 1 - along : along;
}

void Slider::setFromPointer(Vec2 canvas) { setNormalizedValue(fractionAt(canvas)); }

void Slider::onPointerDown(const PointerEvent& event) {
  if (!isInteractable()) return;
  // Cleared first, so a press beside the handle does not reuse the offset of an earlier grab.
  handleOffset_ = 0;
  GameObject* handle = handleRect.get();
  if (handle && handle->activeInHierarchy() && handle->containsCanvasPoint(event.position)) {
    // Pressing the handle keeps it where it is under the pointer.
    GameObject* t = track();
    auto inverse = t->worldMatrix().inverse();
    if (inverse) {
      Vec2 local = inverse->apply(event.position);
      auto corners = handle->worldCorners();
      Vec2 centre = inverse->apply((corners[0] + corners[2]) / 2.0f);
      // Grabbed at 63 with its centre at 60, the handle keeps an offset of 3, and a drag to 83
      // reads the track at 80.
      handleOffset_ = horizontal() ? local.x - centre.x : local.y - centre.y;
    }
    return;
  }
  setFromPointer(event.position);
}

void Slider::onDrag(const PointerEvent& event) {
  if (isInteractable()) setFromPointer(event.position);
}

void Slider::updateVisuals() {
  float n = normalizedValue();
  int axis = horizontal() ? 0 : 1;
  auto setAxis = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (GameObject* fill = fillRect.get()) {
    RectTransform& r = fill->rect();
    // A reversed fill grows from the far end: 0.3 spans 0.7 to 1, and the handle sits at 0.7.
    setAxis(r.anchorMin, reversed() ? 1 - n : 0);
    setAxis(r.anchorMax, reversed() ? 1 : n);
  }
  if (GameObject* handle = handleRect.get()) {
    RectTransform& r = handle->rect();
    float at = reversed() ? 1 - n : n;
    setAxis(r.anchorMin, at);
    setAxis(r.anchorMax, at);
  }
}

}  // namespace engine
