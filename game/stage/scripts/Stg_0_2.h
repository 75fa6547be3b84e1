#pragma once
// Stage 0-2 of the prologue: festival night twenty years ago, the game of hide-and-seek.
#include "game/stage/scripts/PrologueStage.h"

namespace game {

class Stg_0_2 : public PrologueStage {
 public:
  static constexpr std::string_view kTypeName = "Stg_0_2";
  std::string_view typeName() const override { return kTypeName; }
  Stg_0_2();
};

}  // namespace game
