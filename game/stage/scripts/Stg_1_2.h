#pragma once
// Stage 1-2: the candle on the east room's altar, its still, the first
// question that costs the damage bar, and the trail of ash to the living
// room, where the stage ends.
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_1_2 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_1_2";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  // The question of "s3" has been answered right.
  bool bQuestionOne = false;

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_chkCustumTag(const std::string& tag) override;
  void vir_MoveViewAfter() override;
  void StageClear() override;
};

}  // namespace game
