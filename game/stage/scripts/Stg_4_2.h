#pragma once
// Stage 4-2: in the dark of the cellar someone strikes Nagi down. She wakes
// on the cellar floor and Toya is gone. The workshop's iron door below
// takes the brothers' bearer numbers on its four-wheel dial; behind it lie
// Seiji's workbench and Sayo's hairpin, and at the back, by the heap of
// junk, three questions about who struck her (scored together at the end)
// name Kunio. A tap on the junk ends the stage.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_4_2 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_4_2";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  // The eyelids opening over the cellar floor ("Effect/mabuta").
  engine::Ref<engine::GameObject> goMabura;

  bool bAwake = false;            // "s2" over: the cellar's steps are open again
  bool bSouthRoomTalk = false;    // the lamp oil smelled upstairs ("s3-e")
  bool bDoorLooked = false;       // the iron door and its dial first looked at ("s4")
  bool bUnlocked = false;         // the dial took the code
  bool bDoorOpen = false;         // "s7" over: the way in is offered
  bool bWorkshopLit = false;      // entered once: the workshop's things are shown
  bool bBackTalk = false;         // the back of the workshop reached ("s8")
  bool bQuestionOne = false;      // a living person struck her: answered right
  bool bQuestionTwo = false;      // they knew the cellar in the dark: answered right
  bool bChainSolved = false;      // the three questions solved ("s13")
  bool bStageOver = false;        // the junk tapped: the stage is ending

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void vir_MoveViewAfter() override;
  void StageClear() override;

  // The dial of the workshop door took its code: the door swings open.
  void Unlock();

  // Scores one answer command of the chain ("q1" .. "q9"); false for a
  // command the chain does not know.
  bool scoreAnswer(const std::string& command);

 private:
  void startTalk(const std::string& tag);
  void startTalkAsCurrent(const std::string& tag);
  void showBlow();
  void wakeInTheCellar();
  // "s2" over: Nagi is on her feet, the way up open and the music back.
  void standUp();
  void offerWayIn();
  void tapDoor();
  void lightWorkshop();
  std::vector<int> openPassages() const;
};

}  // namespace game
