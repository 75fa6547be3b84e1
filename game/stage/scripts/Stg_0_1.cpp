/*
 * Sets up the shared prologue stage with "0-2" and 1.
 */
#include "game/stage/scripts/Stg_0_1.h"

namespace game {

Stg_0_1::Stg_0_1() : PrologueStage("0-2", 1) {}

}  // namespace game
