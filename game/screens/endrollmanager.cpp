/*
 * Takes named messages from a timeline and turns them into delayed switches of picture objects.
 * The picture steps build on one another: fade1, fade2 and flowerToImage each hide just the
 * picture the step before left showing, so they must arrive in that order. LastFadeout then
 * borrows the full-screen cover of the scene's EffectManager to swap in the closing picture, and
 * lastSet gives control back to the player.
 */
#include "game/screens/endrollmanager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "game/app/FadeMng.h"
#include "game/effects/EffectManager.h"
#include "game/screens/ScreenSupport.h"
#include "game/stage/SM_Game.h"
#include "game/util/TransformExtensions.h"

namespace game {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->setActive(on);
}

}  // namespace

bool endrollmanager::receive(std::string_view name, const engine::MessageArg& arg) {
  // Names not in the table go on to EndingBase. "fadeOn" is listed although its method is empty,
  // so that message counts as handled here.
  static const engine::MessageTable<endrollmanager> table{
      {"fade1", &endrollmanager::fade1},          {"fade2", &endrollmanager::fade2},
      {"flowerToImage", &endrollmanager::flowerToImage}, {"LastFadeout", &endrollmanager::LastFadeout},
      {"lastSet", &endrollmanager::lastSet},      {"fadeOn", &endrollmanager::fadeOn},
  };
  return table.dispatch(*this, name, arg) || EndingBase::receive(name, arg);
}

void endrollmanager::start() { GC_GameManager = FindGameManager(); }

void endrollmanager::fade1() {
  Wait(kStepDelay, [this] {
    show(goFlower1, false);
    show(goFlower2, true);
  });
}

void endrollmanager::fade2() {
  Wait(kStepDelay, [this] {
    show(goFlower2, false);
    show(goFlower3, true);
  });
}

void endrollmanager::flowerToImage() {
  Wait(kStepDelay, [this] {
    // The picture underneath is switched on before the flower starts to fade, so the fade uncovers
    // it; it also shows when there is no flower object.
    show(goZakuro6, true);
    engine::GameObject* flower = goFlower3.get();
    if (!flower) return;
    // The flower may be destroyed before the tween ends, so the callback keeps a Ref and tests it
    // instead of holding the bare pointer.
    engine::Ref<engine::GameObject> ref(flower);
    if (auto tween = util::DOFade(*flower, 0, kFlowerFade, [ref] {
          if (engine::GameObject* o = ref.get()) o->setActive(false);
        })) {
      tween->setEase(engine::Ease::InSine);
    }
  });
}

void endrollmanager::LastFadeout() {
  Wait(kLastDelay, [this] {
    EffectManager* effects = nullptr;
    if (engine::GameObject* scene = engine().find("SceneManager")) effects = scene->getComponent<EffectManager>();
    FadeMng* cover = effects ? effects->fmAll.get() : nullptr;
    if (!cover) {
      engine::Log::error(screens::kChannel, "end roll: no full-screen fade (EffectManager.fmAll); the last picture shows at once");
      show(goLastImage, true);
      return;
    }
    engine::Ref<engine::Component> self(this);
    engine::Ref<FadeMng> coverRef(cover);
    // The picture is swapped in the callback, when the cover has closed, so the change itself is
    // not seen. Self is tested before any member is touched, because the end roll may be gone by
    // then.
    cover->FadeIn(kLastCover, [self, this, coverRef] {
      if (!self) return;
      show(goLastImage, true);
      if (FadeMng* c = coverRef.get()) c->FadeOut(kLastCover);
    });
  });
}

void endrollmanager::lastSet() {
  Object_Enable("GoToTitle", true);
  if (GC_GameManager) {
    if (engine::GameObject* block = GC_GameManager->goRayBloack.get()) block->setActive(false);
  }
}

}  // namespace game
