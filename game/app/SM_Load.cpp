/*
 * Passes control from the intermediate scene to the loader's direct load, or logs an error when no
 * loader exists.
 */
#include "game/app/SM_Load.h"

#include "engine/core/Log.h"
#include "game/app/SceneLoadManager.h"

namespace game {

void SM_Load::start() {
  SceneLoadManager* loader = SceneLoadManager::Instance();
  if (!loader) {
    engine::Log::error("app", "SM_Load: no SceneLoadManager; the Load scene has no target to go on to");
    return;
  }
  loader->LoadScene_NextScene(SceneLoadManager::kLoadSceneWait);
}

}  // namespace game
