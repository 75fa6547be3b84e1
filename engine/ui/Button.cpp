/*
 * Turns pointer events into press, release and click actions, and fades a Graphic's tint to match
 * the button's state. The pointer hooks keep the pressed and inside flags, from which applyTint()
 * derives the wanted colour, starting a new fade whenever that colour changes. update() moves the
 * fade on.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Button::isInteractable() const {
  return interactable_ && enabled() && groupEffectAt(gameObject()).interactable;
}

void Button::click() {
  if (isInteractable()) runClick();
}

void Button::runClick() {
  // Keep this button alive-checkable: a binding may destroy it.
  Ref<Component> self(this);
  // A copy, because handling a message may change clickBindings during the loop.
  std::vector<Binding> bindings = clickBindings;
  for (const Binding& b : bindings) {
    if (GameObject* target = b.target.get()) {
      engine().send(*target, b.message, b.arg);
    } else {
      Log::error("ui", "Button " + gameObject().path() + ": the target of click message \"" + b.message +
                           "\" no longer exists");
    }
    if (!self) return;
  }
  onClick.invoke();
}

void Button::onPointerDown(const PointerEvent&) {
  if (!isInteractable()) return;
  pressed_ = true;
  inside_ = true;
  applyTint(false);
  onPress.invoke();
}

// After a press the release actions run even if the button has since stopped being interactable;
// onDisable() clears the press, so then none run.
void Button::onPointerUp(const PointerEvent&) {
  bool wasPressed = pressed_;
  pressed_ = false;
  applyTint(false);
  if (wasPressed) onRelease.invoke();
}

void Button::onPointerEnter(const PointerEvent&) {
  inside_ = true;
  applyTint(false);
}

void Button::onPointerExit(const PointerEvent&) {
  inside_ = false;
  applyTint(false);
}

void Button::onPointerClick(const PointerEvent&) {
  if (isInteractable()) runClick();
}

Graphic* Button::targetGraphicComponent() const {
  if (GameObject* o = targetGraphic.get()) return o->getComponent<Graphic>();
  return gameObject().getComponent<Graphic>();
}

Color Button::wantedTint() const {
  if (!isInteractable()) return disabledColor;
  // Leaving the button keeps pressed_ set, so dragging back in shows the pressed colour again.
  if (pressed_ && inside_) return pressedColor;
  return normalColor;
}

void Button::applyTint(bool instant) {
  if (transition != Transition::ColorTint) return;
  Color wanted = wantedTint();
  if (!(wanted == fadeTo_)) {
    Graphic* g = targetGraphicComponent();
    // Starting from the Graphic's current tint lets an interrupted fade turn towards the new
    // colour without a jump.
    fadeFrom_ = g ? g->tint() : fadeTo_;
    fadeTo_ = wanted;
    fadeElapsed_ = 0;
  }
  if (instant || fadeDuration <= 0) fadeElapsed_ = fadeDuration;
  if (Graphic* g = targetGraphicComponent()) {
    // With a fadeDuration of 0.1, 0.025 seconds elapsed give t = 0.25.
    float t = fadeDuration <= 0 ? 1.0f : std::min(1.0f, fadeElapsed_ / fadeDuration);
    g->setTint(lerp(fadeFrom_, fadeTo_, t));
  }
}

void Button::update() {
  fadeElapsed_ += static_cast<float>(engine().clock().unscaledDeltaTime());
  // Checked on every update, as setInteractable() and changes to a group above do not call
  // applyTint() themselves.
  applyTint(false);
}

void Button::onEnable() {
  fadeTo_ = Color::white();
  applyTint(true);
}

void Button::onDisable() {
  pressed_ = false;
  inside_ = false;
  if (transition == Transition::ColorTint) {
    if (Graphic* g = targetGraphicComponent()) g->setTint(Color::white());
  }
  fadeTo_ = Color::white();
}

}  // namespace engine
