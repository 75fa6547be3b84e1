/*
 * Decides once, at start, whether the stage's cover fades away or vanishes at once.
 */
#include "game/stage/components/startFade.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/app/AppManager.h"

namespace game {

namespace {

// Without an AppManager the answer is false, so the cover is hidden at once.
bool firstStageOfChapter() {
  AppManager* app = AppManager::instance();
  return app && app->iPlayingStg == 1;
}

}  // namespace

void startFade::start() {
  if (!firstStageOfChapter()) {
    gameObject().setActive(false);
    return;
  }
  engine::Ref<engine::GameObject> self(&gameObject());
  // Sine ease-in is slow at first: from alpha 1, about 0.71 is left after 1 s of the 2.
  engine()
      .tweens()
      .alpha(gameObject(), 0, kFadeSeconds)
      ->setEase(engine::Ease::InSine)
      .setLink(*this)
      .onComplete([self] {
        if (engine::GameObject* o = self.get()) o->setActive(false);
      });
}

}  // namespace game
