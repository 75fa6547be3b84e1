#include "game/stage/gameover/GameOverComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "game/ComponentRefField.h"
#include "game/effects/EffectManager.h"
#include "game/stage/gameover/gameOverManager.h"

namespace game {

void registerGameOverComponents(engine::ComponentRegistry& registry) {
  registry.add<gameOverManager>("gameOverManager", [](engine::Fields<gameOverManager>& f) {
    f.custom("GC_EffectManager", [](gameOverManager& self, const nlohmann::json& value, engine::BindContext& context) {
      return readComponentRef(self.GC_EffectManager, value, context);
    });
    f.field("goCloseBtn", &gameOverManager::goCloseBtn);
  });
}

}  // namespace game
