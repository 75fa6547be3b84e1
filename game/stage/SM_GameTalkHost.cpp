// The game scene controller as the talk engine's TalkSceneHost: the scene's
// objects the talk engine shows, hides or fills, and its stage script.
#include "engine/core/GameObject.h"
#include "game/stage/SM_Game.h"
#include "game/stage/StageBase.h"
#include "game/talk/TalkManager.h"

namespace game {

void SM_Game::TalkAttach(game::TalkManager& talk) {
  if (!TalkManager) TalkManager = &talk;
}

TalkStageHost* SM_Game::TalkStage() const { return StageBase.get(); }

void SM_Game::TalkShowRayBlock(bool shown) {
  if (goRayBloack) goRayBloack->setActive(shown);
}

void SM_Game::TalkShowTapMasks(bool shown) {
  if (goGameForMask) goGameForMask->setActive(shown);
  if (goHeaderMask) goHeaderMask->setActive(shown);
}

}  // namespace game
