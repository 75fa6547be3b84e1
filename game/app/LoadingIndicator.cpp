/*
 * Shows, turns and hides a picture, with one flag telling update whether to turn it. Stopping or
 * hiding leaves the angle alone, so a restart goes on from there.
 */
#include "game/app/LoadingIndicator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

engine::GameObject& LoadingIndicator::Indicator() { return goIndicator ? *goIndicator : gameObject(); }

void LoadingIndicator::start() {
  if (_DefaultIsShow) {
    StartAnimation();
  } else {
    Hide();
  }
}

void LoadingIndicator::StartAnimation() {
  Indicator().setActive(true);
  animating_ = true;
}

void LoadingIndicator::StopAnimation() { animating_ = false; }

void LoadingIndicator::Hide() {
  animating_ = false;
  Indicator().setActive(false);
}

void LoadingIndicator::update() {
  if (!animating_) return;
  engine::GameObject& picture = Indicator();
  engine::Vec3 rotation = picture.localRotation();
  // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.05 s
  // adds -18 degrees.
  rotation.z += kDegreesPerSecond * static_cast<float>(engine().clock().deltaTime());
  picture.setLocalRotation(rotation);
}

}  // namespace game
