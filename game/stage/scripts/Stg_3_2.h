#pragma once
// Stage 3-2: the organ's keys play the lid open (the landing clock's 8:05
// and Sayo's lantern 7, row 2); inside lies the small silver key of the
// south room's closet. When the closet opens the kitchen knives fly and
// stand in its door, pointing down, and Kunio's voice calls from above.
#include <string>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_3_2 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_3_2";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bPianoSolved = false;     // the organ's lid opened
  bool bClosetUnlocked = false;  // the silver key turned in the closet ("s3-e")
  bool bClosetOpen = false;      // the closet door swung open
  bool bFirstStillShow = false;  // the knives' still has flown all three once

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_getItemAddTalkHub(const std::string& itemId) override;
  void vir_setBgZmOpt(engine::GameObject* zoom) override;
  void StageClear() override;

  // The organ's keys played the code: the lid springs open on the key.
  void pianoGimmikTrue();

 private:
  void startTalk(const std::string& tag);
  void startTalkAsCurrent(const std::string& tag);
  engine::GameObject* zoomChild(const std::string& name);
  bool keyTaken();
  void takeKey();
  void tapCatch();
  void tapCloset();
  void throwKnives(double seconds, const std::string& nextTag);
};

}  // namespace game
