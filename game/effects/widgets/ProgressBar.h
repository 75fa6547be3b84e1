#pragma once
// A progress bar: the foreground's width follows the fraction, or, with a
// slider, the slider's value does (the handle shown only above 0); the
// optional text shows the rounded percentage. A press on the slider holds
// the bar (its progress no longer moves the slider), and releasing it
// reports the slider's value through OnDragProcessBar; a slider given when
// the bar wakes is listened to through its object's event trigger.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
class Slider;
}  // namespace engine

namespace game {

class ProgressBar : public engine::Component {
 public:
  engine::Ref<engine::GameObject> background;
  engine::Ref<engine::GameObject> foreground;
  // The objects carrying the percentage label and the slider (optional).
  engine::Ref<engine::GameObject> percentText;
  engine::Ref<engine::GameObject> slider;
  std::function<void(float)> OnDragProcessBar;

  void awake() override;
  void SetProgress(float fraction);
  void SliderOnPointDown();
  void SliderOnPointUp();
  bool held() const { return held_; }
  // The background's width, taken when the bar wakes (or, for a bar whose
  // background was given later, at its first use).
  float fullWidth();

 private:
  void listenToSlider();

  bool held_ = false;
  bool measured_ = false;
  float fullWidth_ = 0;
};

// The "{0}%" text of a fraction: p * 100 rounded, halves to even.
std::string PercentText(float fraction);
// The slider or label on a referenced object (none when it is missing).
engine::Slider* sliderOf(const engine::Ref<engine::GameObject>& object);
engine::Label* labelOf(const engine::Ref<engine::GameObject>& object);

}  // namespace game
