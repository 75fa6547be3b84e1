#pragma once
// Stage 5-3: up the ladder into the attic, where someone has been living
// all week (a camp bed, tins, a side of cured meat on a beam). In the tall
// mirror Sayo stands behind the friends and the glass cracks; at its foot
// she has left her festival lantern, number seven. Set low on the floor,
// its light shows a child's bare footprints in the dust leading to the back
// of the attic, to a board marked with a chalk rabbit; under it lies
// Seiji's diary. Read, it asks three questions (scored together at the
// end) that show Seiji did not fall. Their answer ends chapter 5.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_5_3 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_5_3";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  // The glass cracking over the mirror's still ("event/event41b").
  engine::Ref<engine::GameObject> goCrack;

  bool bMirrorLooked = false;   // the mirror first tapped ("s2")
  bool bLanternLooked = false;  // the lantern's first look ("s-item16") given
  bool bLanternSet = false;     // the lantern set on the attic floor ("s8")
  bool bBackReached = false;    // the back of the attic first reached ("s9")
  bool bBoardLifted = false;    // the rabbit board lifted ("s11")
  bool bDiaryRead = false;      // the diary read ("s12")
  bool bQuestionOne = false;    // Seiji came to meet Kunio: answered right
  bool bQuestionTwo = false;    // the dial's code is the two brothers: answered right
  bool bChainSolved = false;    // the three questions solved ("s7")
  bool bPenaltyTaken = false;   // a wrong last answer cost the bar before the retry talk

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_getItemAddTalkHub(const std::string& itemId) override;
  void vir_TapItemGet(const std::string& itemId) override;
  void vir_setBgZmOpt(engine::GameObject* zoom) override;
  void vir_MoveViewOnBlack() override;
  void vir_MoveViewAfter() override;
  void StageClear() override;

  // Scores one answer command of the chain ("q1" .. "q9"); false for a
  // command the chain does not know.
  bool scoreAnswer(const std::string& command);

 private:
  void startTalk(const std::string& tag);
  void startTalkAsCurrent(const std::string& tag);
  void tapMirror();
  void tapFloor();
  void tapBoard();
  void readDiary();
  void showMirrorStill();
  void showCrack();
  void crackAfterMirror();
  void removeStills();
  void failChain(bool costsGauge);
  // The move menu's button: grey until the lantern shows the way on.
  void setMoveMenuOpen(bool open);
  // A talk is over and the player explores again: the view switch and the
  // move menu's button as this stage has them.
  void giveBackMoveBar();
};

}  // namespace game
