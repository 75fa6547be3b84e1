#pragma once
// Stage 2-2: the small wooden box from the sideboard drawer, whose lid
// slides open in its close-up to an iron key; three questions about the
// hasp that hid it, scored together at the end; the key opens the
// north-west room, and the shrine's stand ends the stage.
#include <string>
#include <vector>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_2_2 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_2_2";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bBoxOpen = false;         // the lid slid off: the iron key taken
  bool bQuestionOne = false;     // when the hasp was fitted: answered right
  bool bQuestionTwo = false;     // who could fit it: answered right
  bool bChainSolved = false;     // the three questions solved ("s5")
  bool bDoorUnlocked = false;    // the iron key turned in the north-west door ("s7")
  bool bDoorOpen = false;        // the door swung open: the entry button shown
  bool bInsideBg11 = false;      // the friends stepped into the north-west room
  bool bBg11Furnished = false;   // the room's hotspots shown after "s8-e"
  bool bDrawerGone = false;      // "hikidasi3": the open drawer put away
  bool bDrawerClosed = false;    // "hikidasi_close": the shut drawer back in place
  bool bShrineTalk = false;      // the stand's little doors tapped ("s9")

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void vir_getItemAddTalkHub(const std::string& itemId) override;
  void StageClear() override;

  // Scores one answer command of the chain ("q1" .. "q9"); false for a
  // command the chain does not know.
  bool scoreAnswer(const std::string& command);

 private:
  void startTalk(const std::string& tag);
  void setShown(const std::string& object, bool shown);
  void openBox();
  void tapNorthWestDoor();
  void showEntryButton();
  void enterNorthWestRoom();
  void tapSideboardDrawer(bool open);
  bool boxTaken();
};

}  // namespace game
