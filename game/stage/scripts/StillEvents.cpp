/*
 * Lets a still's animation lead into the next talk: start() finds the scene's SM_Game, receive()
 * turns the message "AfterTalk" into a virtual call, and the subclass starts its own talk through
 * the reference kept from start().
 */
#include "game/stage/scripts/StillEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/app/AppManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

void StillHandOver::start() {
  if (engine::GameObject* scene = engine().find("SceneManager")) GC_GameManager = scene->getComponent<SM_Game>();
}

bool StillHandOver::receive(std::string_view name, const engine::MessageArg& arg) {
  if (name == "AfterTalk") {
    AfterTalk();
    return true;
  }
  return ExtendedBehaviour::receive(name, arg);
}

void StillHandOver::startTalk(const std::string& tag) {
  SM_Game* scene = GC_GameManager.get();
  TalkManager* t = scene ? scene->TalkManager.get() : nullptr;
  if (t) t->ctrAdvTalk(tag, -1);
}

void still_event_16::AfterTalk() { startTalk("s2"); }

void still_event_24::AfterTalk() {
  startTalk("s5");
  // Comes last, since startTalk still reads this component's GC_GameManager.
  gameObject().destroy();  // the still made from "event/still_event_24"
}

void still_event_25::AfterTalk() {
  startTalk("s2");
  gameObject().destroy();  // the still made from "event/still_event_25"
}

void Still_event_45::start() {
  // Without this call GC_GameManager would stay empty and AfterTalk would start no talk.
  StillHandOver::start();
  kit::registerAndPlaySE("doll");
}

void Still_event_45::AfterTalk() { startTalk("s3"); }

void Still_event_54::start() {
  const AppManager* app = AppManager::instance();
  // Chapter 6, stage 5 gives false, so "img2" is hidden there; so does a missing AppManager.
  const bool ashes = app && app->iPlayingChap == 6 && app->iPlayingStg == 3;
  if (engine::GameObject* figure = gameObject().find("img2")) figure->setActive(ashes);
}

void event_41::start() { kit::registerAndPlaySE("mirror"); }

}  // namespace game
