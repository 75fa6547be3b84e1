#pragma once
// A tappable control. A click (pointer down and up over the button) runs
// the persistent bindings set in templates (each sends a named message to
// a target object through Engine::send) and then the actions added from
// code. A button that is not interactable, or sits below an AlphaGroup that
// is not, takes the pointer but does nothing.
//
// The colour-tint transition tints the target Graphic (the button's own
// Graphic unless another is named): normal, pressed while held with the
// pointer over it, disabled while not interactable.
//
// Subclasses (buttons with press animations) override the pointer hooks
// and call these to keep the standard behaviour.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/ActionList.h"

namespace engine {

class Graphic;

class Button : public Component, public PointerHandler {
 public:
  enum class Transition { None, ColorTint };

  // A message sent on click: `target` receives `message` with `arg`.
  struct Binding {
    Ref<GameObject> target;
    std::string message;
    MessageArg arg;
  };

  std::string_view typeName() const override { return "Button"; }

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Interactable itself, enabled, and every AlphaGroup above interactable.
  bool isInteractable() const;
  bool isPressed() const { return pressed_; }

  // Runs the click as a tap would (when interactable).
  void click();

  // --- pointer hooks ---
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onPointerEnter(const PointerEvent& event) override;
  void onPointerExit(const PointerEvent& event) override;
  void onPointerClick(const PointerEvent& event) override;

  void update() override;
  void onEnable() override;
  void onDisable() override;

  // The Graphic the transition tints.
  Graphic* targetGraphicComponent() const;

  ActionList<> onClick;    // after the persistent bindings
  ActionList<> onPress;    // pointer down while interactable
  ActionList<> onRelease;  // pointer up after a press
  std::vector<Binding> clickBindings;

  Transition transition = Transition::ColorTint;
  Ref<GameObject> targetGraphic;  // null: the Graphic on this object
  Color normalColor = Color::white();
  Color pressedColor = Color::rgba8(200, 200, 200);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  float fadeDuration = 0.1f;  // seconds of real time

 private:
  void runClick();
  Color wantedTint() const;
  void applyTint(bool instant);

  bool interactable_ = true;
  bool pressed_ = false;
  bool inside_ = false;
  Color fadeFrom_ = Color::white();
  Color fadeTo_ = Color::white();
  float fadeElapsed_ = 0;
};

}  // namespace engine
