#pragma once
// Stage 0-2 of the prologue: told in stills and talk only, so the header
// that explores the house is hidden.
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_0_2 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_0_2";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs() { return {}; }

  void vir_Start() override;
  void StageClear() override;
};

}  // namespace game
