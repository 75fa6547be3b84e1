#include "game/effects/TouchEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/AuthoredTween.h"

namespace game {

void TouchEffect::start() {
  pressesSeen_ = engine().input().primaryPressCount();
}

void TouchEffect::update() {
  // Every press of the primary pointer since the last frame, also one
  // released within the frame or made while taps are off; a burst shows at
  // the last one.
  const engine::InputSystem& input = engine().input();
  if (input.primaryPressCount() == pressesSeen_) return;
  pressesSeen_ = input.primaryPressCount();
  Emit(input.primaryPressPosition());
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
