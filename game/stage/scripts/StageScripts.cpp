#include "game/stage/scripts/StageScripts.h"

#include "game/stage/StageScriptRegistry.h"

namespace game {

// One line per script: registry.addShipped<Stg_0_1>("Stg_0_1");
void registerStageScripts(StageScriptRegistry& registry) { (void)registry; }

}  // namespace game
