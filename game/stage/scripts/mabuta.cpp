/*
 * Handles the message "startTalk" by letting the current chapter decide whether a talk starts and
 * whether the object is destroyed.
 */
#include "game/stage/scripts/mabuta.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/app/AppManager.h"
#include "game/stage/SM_Game.h"
#include "game/talk/TalkManager.h"

namespace game {

bool mabuta::receive(std::string_view name, const engine::MessageArg& arg) {
  if (name == "startTalk") {
    // A message without a string is accepted too and passes an empty tag.
    const std::string* tag = std::get_if<std::string>(&arg);
    startTalk(tag ? *tag : std::string());
    return true;
  }
  return ExtendedBehaviour::receive(name, arg);
}

void mabuta::startTalk(const std::string&) {
  AppManager* app = AppManager::instance();
  // Without an AppManager the chapter is 0, which matches neither branch, so the lids stay.
  const int chapter = app ? app->iPlayingChap : 0;
  if (chapter == 4) {
    engine::GameObject* scene = engine().find("SceneManager");
    SM_Game* game = scene ? scene->getComponent<SM_Game>() : nullptr;
    if (TalkManager* t = game ? game->TalkManager.get() : nullptr) t->ctrAdvTalk("s2", -1);
    // Also reached when no TalkManager was found.
    gameObject().destroy();
  } else if (chapter == 6) {
    gameObject().destroy();
  }
}

}  // namespace game
