#pragma once
// Stage 3-3: a bundle lies on top of the south room's wardrobe, out of
// reach. A wire hook glinting in the window's moonlight, the mop from the
// bath and the bentwood hanger bring it down: a twenty-year-old pawn
// ticket in Kunio's name and a receipt for a copy. The end of chapter 3.
#include <string>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_3_3 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_3_3";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bStairTalked = false;  // the back stair looked at from below: the way up shown
  bool bHangerMoved = false;  // the hanger dragged to the wardrobe ("s2-e" over)
  bool bMopHung = false;      // the mop hooked on the hanger ("s4")
  bool bHookFixed = false;    // the hook fixed to the mop's end ("s5")
  bool bStageOver = false;    // the bundle is down

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void vir_getItemAddTalkHub(const std::string& itemId) override;
  void StageClear() override;

 private:
  void startTalk(const std::string& tag);
  void tapHanger();
  void tapMop();
  void moveHanger(double seconds);
  void turnMop(double seconds);
  void bringBundleDown();
};

}  // namespace game
