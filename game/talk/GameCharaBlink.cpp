#include "game/talk/GameCharaBlink.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneResources.h"
#include "engine/resources/ResourceStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace game {

void GameCharaBlink::start() {
  const std::string& slot = gameObject().name();
  path_ = "chara/" + slot + "/" + slot;
  counter_ = 1;
  running_ = true;
  runFrame();
}

engine::Image* GameCharaBlink::eyeImage() {
  engine::GameObject* eye = gameObject().find("eye");
  return eye ? eye->getComponent<engine::Image>() : nullptr;
}

void GameCharaBlink::runFrame() {
  if (counter_ > kFrames) counter_ = 1;
  engine::Image* eye = eyeImage();
  const std::string picture = path_ + "_eye_" + std::to_string(counter_);
  // Asked of the file system once per scene: portraits come back row
  // after row, each time with a new blink.
  if (!eye || !engine::findSpriteHeldByScene(gameObject(), picture)) {
    // The portrait has no such frame: the blinking ends with no eye shown
    // (the next portrait shows the eye again).
    if (eye) eye->gameObject().setActive(false);
    running_ = false;
    return;
  }
  eye->setSpritePath(picture);
  const double hold = counter_ == 1 ? engine().tweens().randomRange(kOpenMin, kOpenMax) : kFrameTime;
  timer_ = Wait(hold, [this] {
    hasTimer_ = false;
    ++counter_;
    runFrame();
  });
  hasTimer_ = true;
}

void GameCharaBlink::DestroyEyeBlink(const std::string& path) {
  if (engine::Image* eye = eyeImage()) eye->setSpritePath(path + "_eye_1");
  if (hasTimer_) scheduler().cancel(timer_);
  hasTimer_ = false;
  running_ = false;
}

}  // namespace game
