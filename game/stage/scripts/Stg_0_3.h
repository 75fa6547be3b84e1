#pragma once
// Stage 0-3 of the prologue: told in stills and talk only, so the header
// that explores the house is hidden. Its custom tags fade the
// apparitions of the still in and out.
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_0_3 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_0_3";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs() { return {}; }

  void vir_Start() override;
  void vir_chkCustumTag(const std::string& tag) override;
  void StageClear() override;
};

}  // namespace game
