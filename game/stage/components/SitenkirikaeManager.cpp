/*
 * Answers the view switch message by moving the stage to the next view of its current room. The
 * scene's managers are found through "SceneManager" and kept, while the stage script is read from
 * SM_Game on every call, so a replaced script is picked up.
 */
#include "game/stage/components/SitenkirikaeManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/items/ItemManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"

namespace game {

bool SitenkirikaeManager::receive(std::string_view name, const engine::MessageArg& arg) {
  static const engine::MessageTable<SitenkirikaeManager> table{
      {"ctrlSitenMove", &SitenkirikaeManager::ctrlSitenMove},
  };
  return table.dispatch(*this, name, arg) || ExtendedBehaviour::receive(name, arg);
}

// Fills the references early; the result is not needed here.
void SitenkirikaeManager::start() { gameManager(); }

SM_Game* SitenkirikaeManager::gameManager() {
  // The search repeats while GC_GameManager is empty, so a failed try in start is made again at
  // the next switch.
  if (!GC_GameManager) {
    if (engine::GameObject* scene = engine().find("SceneManager")) {
      GC_GameManager = scene->getComponent<SM_Game>();
      GC_ItemManager = scene->getComponent<ItemManager>();
    }
  }
  return GC_GameManager.get();
}

void SitenkirikaeManager::ctrlSitenMove() {
  SM_Game* game = gameManager();
  StageBase* stage = game ? game->StageBase.get() : nullptr;
  if (!stage) {
    engine::Log::error("stage", "SitenkirikaeManager on " + gameObject().path() +
                                    ": no stage script on \"SceneManager\"; the view stays");
    return;
  }
  std::string target = StageBase::nextSitenOf(stage->movePossibleSiten, stage->currentViewName());
  // An empty name means the room has no next view, and the current one stays without a log line.
  if (!target.empty()) stage->moveViewSiten(target);
}

}  // namespace game
