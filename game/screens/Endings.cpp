/*
 * Drives the ending templates: two of them look up the game controller when they start and then
 * switch on named children after a delay, and all share the "goTitle" message that loads the title
 * scene.
 */
#include "game/screens/Endings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/app/SceneLoadManager.h"
#include "game/app/SceneName.h"
#include "game/screens/ScreenSupport.h"
#include "game/stage/SM_Game.h"

namespace game {

bool EndingBase::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<EndingBase> table{{"goTitle", &EndingBase::goTitle}};
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

void EndingBase::goTitle() { screens::LoadScene(SceneName::Title, SceneLoadManager::DEFAULT_MOVE_WAIT); }

SM_Game* EndingBase::FindGameManager() {
  // A missing object and a missing component both end in the one log line below.
  engine::GameObject* scene = engine().find("SceneManager");
  SM_Game* game = scene ? scene->getComponent<SM_Game>() : nullptr;
  if (!game) engine::Log::error(screens::kChannel, gameObject().path() + ": no SM_Game on \"SceneManager\"");
  return game;
}

// The lookup result is only stored; a null one does not stop the reveal.
void trueEnd::start() {
  GC_GameManager = FindGameManager();
  Wait(kLogoDelay, [this] { Object_Enable("logo", true); });
}

void nomalEnd2::start() {
  GC_GameManager = FindGameManager();
  Wait(kRevealDelay, [this] {
    Object_Enable("bg_message", true);
    Object_Enable("logo", true);
  });
}

}  // namespace game
