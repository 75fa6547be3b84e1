#pragma once
// Stage 1-1: outside the house, its door, getting in, the locked front door
// and the help page, the first item, the kitchen question, and the lead on
// to the east room, where the stage ends.
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_1_1 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_1_1";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bInside = false;
  bool bHelpShow = false;
  bool bTalkStartS7 = false;
  bool bBg01RetrunTalk = false;
  bool bBg08MoveTalk = false;
  bool bMoveAfterQuestionTalk = false;
  bool bg01_door_open = false;
  bool bg01_door_shake = false;
  bool bg01_door_shake_firsttap = false;
  bool bMoveMenuUse = false;
  bool tap_bg28_door_open = false;
  bool tap_bg07_tana = false;

  void setManualSEOpt() override;
  void vir_Start() override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_bgTap(const std::string& name) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_execMoveOpt() override;
  void vir_MoveViewOnBlack() override;
  void vir_MoveViewAfter() override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  void StageClear() override;

 private:
  void openFrontDoor();
  void talk(const std::string& tag);
};

}  // namespace game
