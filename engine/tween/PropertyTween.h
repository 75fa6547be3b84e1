#pragma once
// A tween of one property read and written through a getter and a setter
// (positions, rotation, scale, alpha, colour, fill, any float).
#include <functional>
#include <optional>

#include "engine/tween/Tween.h"

namespace engine {

class PropertyTween : public Tween {
 public:
  using Getter = std::function<TweenValue()>;
  using Setter = std::function<void(const TweenValue&)>;

  PropertyTween(TweenManager& manager, Getter getter, Setter setter, TweenValue to, double duration);

  Tween& setFrom(const TweenValue& from) override;

  // The values in use once the tween has started.
  const TweenValue& startValue() const { return start_; }
  const TweenValue& endValue() const { return end_; }

 protected:
  void begin() override;
  void capture() override;
  void render(double eased) override;

 private:
  Getter get_;
  Setter set_;
  TweenValue to_;
  std::optional<TweenValue> from_;
  TweenValue start_;
  TweenValue end_;
};

}  // namespace engine
