/*
 * Hands stage events on to the kit and the talk: apparitionLayers_ 0 ignores custom tags, 1 passes
 * the first pair, 2 both.
 */
#include "game/stage/scripts/PrologueStage.h"

#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

void PrologueStage::vir_Start() { kit::hideHeader(*this); }

void PrologueStage::vir_chkCustumTag(const std::string& tag) {
  if (apparitionLayers_ > 0) kit::prologueTag(*this, tag, apparitionLayers_ > 1);
}

void PrologueStage::StageClear() {
  if (TalkManager* t = talk()) t->nextScene(nextStage_);
}

}  // namespace game
