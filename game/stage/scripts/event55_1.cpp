/*
 * Ends a still on the message "nextAction": it picks the follow-up talk from the chapter and
 * stage, starts it and destroys its own object. showFace is a separate helper that switches the
 * pictures.
 */
#include "game/stage/scripts/event55_1.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/app/AppManager.h"
#include "game/stage/SM_Game.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr int kFaces = 3;

}  // namespace

bool event55_1::receive(std::string_view name, const engine::MessageArg& arg) {
  if (name == "nextAction") {
    nextAction();
    return true;
  }
  return ExtendedBehaviour::receive(name, arg);
}

void event55_1::showFace(int number) {
  // Pictures that do not exist are skipped, and a number outside 1 to 3 hides all three.
  for (int face = 1; face <= kFaces; ++face) {
    if (engine::GameObject* picture = gameObject().find("face" + std::to_string(face))) {
      picture->setActive(face == number);
    }
  }
}

void event55_1::nextAction() {
  AppManager* app = AppManager::instance();
  // Stays empty without an AppManager, outside chapter 6 or in its other stages, and then no talk
  // is started.
  const std::string talk =
      !app || app->iPlayingChap != 6 ? "" : app->iPlayingStg == 4 ? "s2" : app->iPlayingStg == 5 ? "s3" : "";
  if (!talk.empty()) {
    engine::GameObject* scene = engine().find("SceneManager");
    SM_Game* game = scene ? scene->getComponent<SM_Game>() : nullptr;
    if (TalkManager* t = game ? game->TalkManager.get() : nullptr) {
      t->stTalkTagName = talk;
      t->ctrAdvTalk(talk, -1);
    }
  }
  // Outside the talk branch, so the still goes even when no talk was started.
  gameObject().destroy();
}

}  // namespace game
