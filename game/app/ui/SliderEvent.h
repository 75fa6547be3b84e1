#pragma once
// Two companions of a slider on the same object: SliderEvent raises
// _CallEvent with the slider's value every frame while UpdateEventRun is
// set and someone listens; SliderButtonLeftRight makes its two buttons
// lower and raise the slider's value by 1 (the slider keeps its range).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ActionList.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

class SliderEvent : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SliderEvent";
  std::string_view typeName() const override { return kTypeName; }

  engine::Slider* _slider = nullptr;  // the slider on the same object
  bool UpdateEventRun = true;
  engine::ActionList<float> _CallEvent;

  void awake() override;
  void update() override;
};

class SliderButtonLeftRight : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SliderButtonLeftRight";
  std::string_view typeName() const override { return kTypeName; }

  engine::Ref<engine::GameObject> ButtonLeft;
  engine::Ref<engine::GameObject> ButtonRight;
  engine::Ref<engine::GameObject> mSlider;  // the object carrying the slider

  void start() override;

 private:
  void Step(float by);
};

}  // namespace game
