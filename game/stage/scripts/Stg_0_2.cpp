/*
 * Sets up the shared prologue stage with "0-3" and 0.
 */
#include "game/stage/scripts/Stg_0_2.h"

namespace game {

Stg_0_2::Stg_0_2() : PrologueStage("0-3", 0) {}

}  // namespace game
