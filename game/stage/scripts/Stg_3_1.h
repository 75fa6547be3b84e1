#pragma once
// Stage 3-1: a crash, and both stairs are blocked; the back stair's beam
// was sawn tonight (three questions scored together at the end), the
// friends pull the rubble down and climb; upstairs the south room's
// wallpaper has one bird flying the wrong way, towards the organ room,
// whose organ ends the stage.
#include <string>
#include <vector>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_3_1 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_3_1";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bMainStairSeen = false;   // the rubble on the main stair looked at ("s2")
  bool bBeamLooked = false;      // the back stair's beam examined ("s3")
  bool bQuestionOne = false;     // brought down, not fallen: answered right
  bool bQuestionTwo = false;     // done tonight: answered right
  bool bChainSolved = false;     // the three questions solved ("s8")
  bool bRubbleCleared = false;   // the heap pulled down the stair ("s9" over)
  bool bClimbed = false;         // the first climb up the back stair ("s10")
  bool bClosetTried = false;     // the south room's closet tried once ("s11-e")
  bool bPatternSeen = false;     // the wrong bird in the wallpaper ("s12")
  bool bStageOver = false;       // the organ opened: the stage is ending

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void StageClear() override;

  // Scores one answer command of the chain ("q1" .. "q9"); false for a
  // command the chain does not know.
  bool scoreAnswer(const std::string& command);

 private:
  void startTalk(const std::string& tag);
  void tapBackStairRubble();
  void tapCloset();
  void openOrgan();
  void clearRubble();
  // The passage button of the current view, with its action.
  void showPassage();
};

}  // namespace game
