#pragma once
// Stage 6-5, the true ending: Nagi finishes the count she gave up twenty
// years ago, goes down to the workshop and finds Sayo. Carrying her out,
// the friends meet the front door shut and Kunio barring the hall; Sayo's
// toys fly at him, the door swings open, and the friends bring her out
// of the burning house. At dawn the last lines play by themselves, the
// true ending is recorded and shown, and the end roll follows.
#include <string>

#include "engine/core/Ref.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_6_5 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_6_5";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  // The firelight and smoke over the views while the house burns.
  engine::Ref<engine::GameObject> goFireEffect;

  // The ending's steps after the tag "talkAuto" (seconds).
  static constexpr float kViewDrop = -394.0f;   // where the view sinks to
  static constexpr double kViewDropSeconds = 15.0;
  static constexpr float kMusicOutSeconds = 2.0f;
  static constexpr double kEndMusicSeconds = 4.0;   // after the tag
  static constexpr double kWhiteAfterSeconds = 10.0;  // after the end music
  static constexpr float kWhiteSeconds = 4.0f;

  bool bDoorTried = false;   // the front door tried once after "s3": Kunio comes ("s4")
  bool bKunioDown = false;   // the toys thrown: the front door stands open
  bool bFireOut = false;     // "nofire": out of the house, the fire's sound stopped
  bool bTalkAuto = false;    // the last lines play by themselves
  bool bEnding = false;      // "s6" over: the true ending is recorded and shown

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void vir_TapItemGet(const std::string& itemId) override;

 private:
  void startTalk(const std::string& tag);
  void showFire();
  void putOutFire();
  void removeFireEffect();
  void showToys();
  void removeEventObject();
  void shakeFrontDoor();
  // The end of "s1": two blinks of black, down to the cellar and on to
  // the workshop, then "s2".
  void goDownToHer();
  // A part of the header above the views ("Header", "Header/MenuBtn").
  void showHeaderPart(const std::string& path, bool shown);
  void talkAuto();
  void showEndRoll();
  void showTrueEnding();
};

}  // namespace game
