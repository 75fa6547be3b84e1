#pragma once
// Stage 0-3 of the prologue: the drive round the lake and the climb to the house.
#include "game/stage/scripts/PrologueStage.h"

namespace game {

class Stg_0_3 : public PrologueStage {
 public:
  static constexpr std::string_view kTypeName = "Stg_0_3";
  std::string_view typeName() const override { return kTypeName; }
  Stg_0_3();
};

}  // namespace game
