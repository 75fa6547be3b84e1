/*
 * Ties a screen shake to the life of a still. The shake begins in start and is ended by nextAction
 * or, at the latest, by _OnDestroy; both reach the effect manager through effects.
 */
#include "game/stage/scripts/still_event_56.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/app/AppManager.h"
#include "game/effects/EffectManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"
#include "game/stage/scripts/StageKit.h"

namespace game {

// Looked up afresh on each call and null if a link in the chain is absent, so callers test it.
EffectManager* still_event_56::effects() {
  engine::GameObject* scene = engine().find("SceneManager");
  SM_Game* game = scene ? scene->getComponent<SM_Game>() : nullptr;
  StageBase* stage = game ? game->StageBase.get() : nullptr;
  return stage ? stage->GC_EffectManager.get() : nullptr;
}

void still_event_56::start() {
  kit::registerAndPlaySE("gasyan");
  if (EffectManager* fx = effects()) fx->setDispEffect("quake_start");
}

bool still_event_56::receive(std::string_view name, const engine::MessageArg& arg) {
  if (name == "nextAction") {
    nextAction();
    return true;
  }
  return ExtendedBehaviour::receive(name, arg);
}

void still_event_56::nextAction() {
  AppManager* app = AppManager::instance();
  if (!app || app->iPlayingChap != 6) return;
  if (EffectManager* fx = effects()) fx->setDispEffectEnd("quakenofade_end");
  if (app->iPlayingStg == 4 || app->iPlayingStg == 5) gameObject().destroy();
}

// Ends the shake for stills that nextAction left alone, such as those outside chapter 6.
void still_event_56::_OnDestroy() {
  if (EffectManager* fx = effects()) fx->setDispEffectEnd("quakenofade_end");
}

}  // namespace game
