/*
 * Registers the game-over pop-up's component and the two references a template may preset;
 * gameOverManager fills either one at run time as well, so both may stay unset.
 */
#include "game/stage/gameover/GameOverComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "game/effects/EffectManager.h"
#include "game/stage/gameover/gameOverManager.h"

namespace game {

void registerGameOverComponents(engine::ComponentRegistry& registry) {
  registry.add<gameOverManager>("gameOverManager", [](engine::Fields<gameOverManager>& f) {
    f.field("GC_EffectManager", &gameOverManager::GC_EffectManager);
    f.field("goCloseBtn", &gameOverManager::goCloseBtn);
  });
}

}  // namespace game
