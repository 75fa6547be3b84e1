#include "game/stage/scripts/Stg_0_3.h"

#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

void Stg_0_3::vir_Start() { kit::hideHeader(*this); }

void Stg_0_3::vir_chkCustumTag(const std::string& tag) { kit::prologueTag(*this, tag, true); }

void Stg_0_3::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("1-1");
}

}  // namespace game
