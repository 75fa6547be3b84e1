#pragma once
// A two-picture on/off switch: a tap flips it (while Interactabel is set),
// cross-fading Image_On and the optional Image_Off, and raises OnClick with
// the new state. On(), Off(), SetOnOff() and SetOposite() change the state
// and the pictures at once, without the event.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/ActionList.h"

namespace engine {
class GameObject;
}

namespace game {

class SwitchOnOff : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr std::string_view kTypeName = "SwitchOnOff";
  std::string_view typeName() const override { return kTypeName; }

  engine::Ref<engine::GameObject> Image_On;
  engine::Ref<engine::GameObject> Image_Off;
  bool isOn = true;
  bool isFade = true;
  bool Interactabel = true;
  float FadeTimer = 0.25f;
  engine::ActionList<bool> OnClick;

  void start() override;
  void onPointerClick(const engine::PointerEvent& event) override;

  void SetOnOff(bool on) { on ? On() : Off(); }
  void On();
  void Off();
  void SetOposite();

 private:
  void ShowPictures();
  void CrossFade();
};

}  // namespace game
