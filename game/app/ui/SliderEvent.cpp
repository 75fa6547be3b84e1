/*
 * One component reports the slider's value on every update, changed or not; the other turns clicks
 * on two buttons into steps of the slider. The slider is cached on waking by the first and looked
 * up on each click by the second.
 */
#include "game/app/ui/SliderEvent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace game {

void SliderEvent::awake() { _slider = gameObject().getComponent<engine::Slider>(); }

void SliderEvent::update() {
  if (!UpdateEventRun || !_slider || _CallEvent.empty()) return;
  _CallEvent.invoke(_slider->value());
}

void SliderButtonLeftRight::start() {
  engine::Ref<engine::Component> self(this);
  auto bind = [&](engine::GameObject* object, float by) {
    engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.add([self, this, by] {
      // The button can outlive this component; the captured Ref then tests false and the click
      // does nothing.
      if (self) Step(by);
    });
  };
  bind(ButtonLeft.get(), -1);
  bind(ButtonRight.get(), 1);
}

void SliderButtonLeftRight::Step(float by) {
  engine::Slider* slider = mSlider ? mSlider->getComponent<engine::Slider>() : nullptr;
  if (slider) slider->setValue(slider->value() + by);
}

}  // namespace game
