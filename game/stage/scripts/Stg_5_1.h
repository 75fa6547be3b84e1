#pragma once
// Stage 5-1: up from the cellar, the bathroom's cistern is full and clear
// (a question of two answers, no chain: someone is living here, or the
// spring still feeds the pipes); Sayo's door will not give; behind the
// living-room painting a lacquered box whose lid slides with a swipe holds
// Fumie's handkerchief; wiped with it, the soot on the door shows "Mama
// open the door" and the door opens; five things looked at in Sayo's room
// end the stage.
#include <array>
#include <string>
#include <vector>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class item13Manager;

class Stg_5_1 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_5_1";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  // The examine talks of the five things in Sayo's room, in the order the
  // flags of `bExamined` keep them.
  static const std::array<std::string, 5>& ExaminationTalks();

  bool bToiletEventClear = false;    // the cistern's question answered
  bool bTrueQuesitionAfter = false;  // ... and answered right
  bool bBasinTalk = false;           // back at the basin after the right answer ("s3")
  bool bDoorTalk = false;            // Sayo's door reached after the cistern ("s4")
  bool bPaintingLifted = false;      // the painting lifted off the wall in its close-up
  bool bPanelOpen = false;           // the panel behind it slid aside
  bool bBoxLooked = false;           // the first look at the box over ("s-item13")
  bool bBoxOpen = false;             // the lacquered box's lid slid off
  bool bSootWiped = false;           // the handkerchief wiped the door ("s11")
  bool bDoorOpen = false;            // the door swung open: the entry button shown
  bool bInsideBg19 = false;          // the friends stepped into Sayo's room
  bool bRoomTalk = false;            // the first look round the room ("s12")
  std::array<bool, 5> bExamined{};   // each of the five examinations over
  bool bRoomSeen = false;            // all five looked at: "s13" started

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void vir_MoveViewAfter() override;
  void vir_getItemAddTalkHub(const std::string& itemId) override;
  void vir_setBgZmOpt(engine::GameObject* zoom) override;
  void StageClear() override;

  // Carries out an answer of the cistern's question ("q1", "q2"); false for
  // a command it does not know.
  bool answerCistern(const std::string& command);
  // The end of one of the five examinations; true when it was the fifth
  // and "s13" has started.
  bool examinationOver(const std::string& talkTag);

 private:
  void startTalk(const std::string& tag);
  void startTalkAsCurrent(const std::string& tag);
  engine::GameObject* zoomChild(const std::string& name) const;
  item13Manager* swipeDetector() const;
  void tapPainting();
  void moveZoomPart(bool& moved, const std::string& part, const std::string& sound, double seconds);
  void takeBox();
  void tapLid();
  void tapDoor();
  void wipeSoot();
  void showEntryButton();
  void enterRoom();
  bool tapEmptyFurniture(const std::string& name);
};

}  // namespace game
