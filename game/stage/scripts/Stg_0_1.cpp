#include "game/stage/scripts/Stg_0_1.h"

#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

void Stg_0_1::vir_Start() { kit::hideHeader(*this); }

void Stg_0_1::vir_chkCustumTag(const std::string& tag) { kit::prologueTag(*this, tag, false); }

void Stg_0_1::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("0-2");
}

}  // namespace game
