#pragma once
// Stage 5-2: in Sayo's room the friends read her door: a bolt was fitted on
// its outside, her hands are in the soot, and the man who took the bolt off
// led the search (three questions scored together at the end). Then feet
// overhead: the attic ladder is wound up into its hatch, and the crank
// handle that lowers it hangs in the cellar. Reaching the attic ends the
// stage.
#include <string>
#include <vector>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_5_2 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_5_2";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bQuestionOne = false;   // shut in from outside: answered right
  bool bQuestionTwo = false;   // alive in the fire: answered right
  bool bChainSolved = false;   // the three questions solved ("s6")
  bool bGearLooked = false;    // the ladder's winding gear looked at after the chain ("s7")
  bool bLadderDown = false;    // the crank handle used on the gear ("s8")
  bool bAtticOpen = false;     // "s8" over: the way up is on the move bar
  bool bStageOver = false;     // the attic reached: the stage is ending

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_getItemAddTalkHub(const std::string& itemId) override;
  void vir_setBgZmOpt(engine::GameObject* zoom) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void vir_MoveViewAfter() override;
  void StageClear() override;

  // Scores one answer command of the chain ("q0" .. "q10"); false for a
  // command the chain does not know.
  bool scoreAnswer(const std::string& command);

 private:
  void tapWindingGear();
  void lowerLadder();
  std::vector<int> openPassages() const;
};

}  // namespace game
