#pragma once
// A standard button with a press animation: it shrinks a little while held
// and springs back when let go. A press that arrives while something else
// animates the button's object (it is sliding or fading in) is refused
// whole: no pressed look, no animation, and the tap's click does nothing.
//
// The button's own press and release animations never count as "something
// else": a quick tap (down and up within the 0.1 s of the shrink) still
// springs back, and a second quick tap is still taken.
//
// When the button is disabled or hidden, every animation aimed at its
// object stops and its scale returns to 1.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace game {

enum class enumButtonAnimation { None = 0, ScaleA = 1 };

class ButtonElastic : public engine::Button {
 public:
  static constexpr std::string_view kTypeName = "ButtonElastic";
  std::string_view typeName() const override { return kTypeName; }

  enumButtonAnimation enButtonAnimation = enumButtonAnimation::ScaleA;
  float _ScaleButtonDown = 0.98f;
  float _ScaleButtonUp = 1.0f;
  float _Time = 0.1f;

  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;
  void onPointerExit(const engine::PointerEvent& event) override;
  void onPointerClick(const engine::PointerEvent& event) override;
  void onDisable() override;

 protected:
  // Whether the last pointer down was taken as a press (UIButton sounds
  // only then).
  bool pressAccepted() const { return pressAccepted_; }

 private:
  // Stops this button's own scale animation, then tells whether any other
  // animation aimed at the object is still running.
  bool othersAnimating();
  void scaleTo(float scale);

  engine::Ref<engine::Tween> scaleTween_;
  bool pressAccepted_ = false;
};

}  // namespace game
