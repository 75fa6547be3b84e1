/*
 * Fills one component registry with every group of game components by calling each group's own
 * register function in turn. It holds no state and binds no fields itself; a new group becomes
 * available to templates once its function is called here. The caller does this after making the
 * engine and before loading scenes that name these components.
 */
#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ads/AdComponents.h"
#include "game/app/AppComponents.h"
#include "game/app/ui/ControlComponents.h"
#include "game/audio/AudioComponents.h"
#include "game/effects/EffectComponents.h"
#include "game/effects/widgets/WidgetComponents.h"
#include "game/items/ItemComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/services/ServiceComponents.h"
#include "game/stage/GameSceneComponents.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/stage/components/StageComponents.h"
#include "game/stage/gameover/GameOverComponents.h"
#include "game/stage/hints/HintSkipComponents.h"
#include "game/stage/scripts/StageScripts.h"
#include "game/talk/TalkComponents.h"

namespace game {

// Each folder of game/ registers its own components; this calls them room by
// room, from the bottom up.
void registerGameComponents(engine::ComponentRegistry& registry) {
  registerAudioComponents(registry);
  registerAppComponents(registry);
  registerControlComponents(registry);
  registerEffectComponents(registry);
  registerWidgetComponents(registry);
  registerAdComponents(registry);
  registerServiceComponents(registry);
  registerItemComponents(registry);
  registerTalkComponents(registry);
  registerGameSceneComponents(registry);
  registerStageComponents(registry);
  registerHintSkipComponents(registry);
  registerGameOverComponents(registry);
  registerStageScriptComponents(registry);
  // Stage scripts go into the StageScriptRegistry reached through instance(), not into the
  // registry passed in, so this entry is not tied to the caller's engine.
  registerStageScripts(StageScriptRegistry::instance());
  registerScreenComponents(registry);
}

}  // namespace game
