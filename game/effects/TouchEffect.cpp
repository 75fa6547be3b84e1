#include "game/effects/TouchEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/AuthoredTween.h"

namespace game {

void TouchEffect::update() {
  engine::InputSystem& input = engine().input();
  const bool pressed = input.isPressed(0);
  const engine::Vec2 at = input.lastPress().position;
  // The primary pointer went down since the last frame: it was up then, or
  // it was released and pressed again elsewhere within the frame.
  const bool moved = at.x != lastPressAt_.x || at.y != lastPressAt_.y;
  if (pressed && (!wasPressed_ || moved)) Emit(at);
  wasPressed_ = pressed;
  lastPressAt_ = at;
}

void TouchEffect::Emit(engine::Vec2 canvasPoint) {
  engine::GameObject* burst = tapEffect.get();
  if (!burst) return;
  burst->setPosition({canvasPoint.x, canvasPoint.y, 0});
  burst->setActive(true);
  for (engine::AuthoredTween* tween : burst->getComponentsInChildren<engine::AuthoredTween>(true)) {
    tween->restartTween();
  }
}

}  // namespace game
