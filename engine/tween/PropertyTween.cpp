/*
 * Blends one property between two values that capture fixes, so outside changes to the property do
 * not shift a running tween.
 */
#include "engine/tween/PropertyTween.h"

namespace engine {

PropertyTween::PropertyTween(TweenManager& manager, Getter getter, Setter setter, TweenValue to, double duration)
    : Tween(manager, duration), get_(std::move(getter)), set_(std::move(setter)), to_(to) {}

Tween& PropertyTween::setFrom(const TweenValue& from) {
  from_ = from;
  return *this;
}

void PropertyTween::begin() {
  if (from_) set_(*from_);
}

void PropertyTween::capture() {
  start_ = from_ ? *from_ : get_();
  // A relative target is an offset: start 10 and target 5 end at 15.
  end_ = relative() ? start_ + to_ : to_;
}

void PropertyTween::render(double eased) { set_(mix(start_, end_, static_cast<float>(eased))); }

}  // namespace engine
