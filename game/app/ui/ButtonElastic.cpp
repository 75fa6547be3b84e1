/*
 * Wraps a scale animation around the standard Button's pointer handling. A press must pass
 * isInteractable and othersAnimating before pressAccepted_ is set, and the click is handed on only
 * while that flag is set, which uses it up.
 */
#include "game/app/ui/ButtonElastic.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace game {

bool ButtonElastic::othersAnimating() {
  if (engine::Tween* own = scaleTween_.get()) own->kill();
  scaleTween_.reset();
  return engine().tweens().isTweening(gameObject());
}

void ButtonElastic::scaleTo(float scale) {
  if (enButtonAnimation != enumButtonAnimation::ScaleA) return;
  scaleTween_ = engine().tweens().scale(gameObject(), scale, _Time);
  if (engine::Tween* tween = scaleTween_.get()) tween->setUnscaled(true);
}

void ButtonElastic::onPointerDown(const engine::PointerEvent& event) {
  // Cleared first, so that a refused press can't inherit the flag from an earlier press that never
  // got its click.
  pressAccepted_ = false;
  if (!isInteractable()) return;
  if (othersAnimating()) return;
  pressAccepted_ = true;
  Button::onPointerDown(event);
  scaleTo(_ScaleButtonDown);
}

void ButtonElastic::onPointerUp(const engine::PointerEvent& event) {
  // The pressed state always ends with the finger; only the spring back
  // waits for other animations.
  Button::onPointerUp(event);
  // The check also kills a shrink still running, even when a foreign animation then prevents the
  // spring back.
  if (!othersAnimating()) scaleTo(_ScaleButtonUp);
}

void ButtonElastic::onPointerExit(const engine::PointerEvent& event) {
  Button::onPointerExit(event);
  if (!othersAnimating()) scaleTo(_ScaleButtonUp);
}

void ButtonElastic::onPointerClick(const engine::PointerEvent& event) {
  if (!pressAccepted_) return;
  pressAccepted_ = false;
  Button::onPointerClick(event);
}

void ButtonElastic::onDisable() {
  Button::onDisable();
  pressAccepted_ = false;
  scaleTween_.reset();
  engine().tweens().killTarget(gameObject());
  // Set after the animations are stopped, so that a shrink caught halfway, say at 0.99, can't
  // leave its scale behind.
  gameObject().setLocalScale({1, 1, 1});
}

}  // namespace game
