#include "game/stage/scripts/Stg_0_2.h"

#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

void Stg_0_2::vir_Start() { kit::hideHeader(*this); }

void Stg_0_2::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("0-3");
}

}  // namespace game
