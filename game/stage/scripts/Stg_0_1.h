#pragma once
// Stage 0-1 of the prologue: Nagi's workshop, the call and the thirteenth strike.
#include "game/stage/scripts/PrologueStage.h"

namespace game {

class Stg_0_1 : public PrologueStage {
 public:
  static constexpr std::string_view kTypeName = "Stg_0_1";
  std::string_view typeName() const override { return kTypeName; }
  Stg_0_1();
};

}  // namespace game
