#pragma once
// Stage 6-2: the last question. In the smoke-filled living room Kunio waits,
// polite to the end, his brother's diary burned at his feet. Nagi names who
// killed Sayo (any other name ends the game); then Sayo's doll sits up on
// the sofa, and Nagi chooses how the night ends: run, stay, or find her.
// Each choice is one of the three ending stages.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_6_2 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_6_2";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  // The burning house over the view ("Effect/fireEffect"), as in 6-1.
  engine::Ref<engine::GameObject> goFireEffect;

  bool bKunioNamed = false;  // "q2": Nagi named Kunio ("s2")
  bool bDollSat = false;     // "s2" over: the doll sits up on the sofa
  bool bChoiceMade = false;  // the ending stage chosen

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void StageClear() override;

 private:
  // Starts `tag` as the talk the engine reports as current, so that its end
  // is told under its own name.
  void startTalkAsCurrent(const std::string& tag);
  bool scoreAnswer(const std::string& command);
  void chooseEnding(const std::string& stage);
};

}  // namespace game
