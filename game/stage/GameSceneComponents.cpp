/*
 * Ties field names used by templates to the members of SM_Game, so that a scene template can fill
 * in the controller's references.
 */
#include "game/stage/GameSceneComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/app/SceneControllerFields.h"
#include "game/stage/SM_Game.h"
#include "game/talk/EventImageManager.h"

namespace game {

// goMenu, TalkManager and StageBase are not listed because SM_Game sets them itself while running.
void registerGameSceneComponents(engine::ComponentRegistry& registry) {
  registry.add<SM_Game>("SM_Game", [](engine::Fields<SM_Game>& f) {
    sceneControllerFields(f);
    f.field("goHeaderMask", &SM_Game::goHeaderMask);
    f.field("goGameForMask", &SM_Game::goGameForMask);
    f.field("goRayBloack", &SM_Game::goRayBloack);
    f.field("goTalkUI", &SM_Game::goTalkUI);
    f.field("goEXP", &SM_Game::goEXP);
    f.field("goEXPhide", &SM_Game::goEXPhide);
    f.field("GC_EventManager", &SM_Game::GC_EventManager);
  });
}

}  // namespace game
