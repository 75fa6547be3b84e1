/*
 * Sets up the shared prologue stage with "1-1" and 2.
 */
#include "game/stage/scripts/Stg_0_3.h"

namespace game {

Stg_0_3::Stg_0_3() : PrologueStage("1-1", 2) {}

}  // namespace game
