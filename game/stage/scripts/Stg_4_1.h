#pragma once
// Stage 4-1: back down the back stair with the pawn ticket, the friends
// find the kitchen table laid with the family's Imari platter for a dinner
// that never came; it cracks and fades as they watch. Under a heap of ash
// and a rush mat new since they were last here lies the cellar trap: the
// broom from the organ room's locker, the mat lifted and the lid-lifter
// from the table drawer open it, and the stage ends on the way down.
#include <functional>
#include <string>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_4_1 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_4_1";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bPassageOpen = false;  // "s1" over: the back stair goes both ways
  bool bPlatterTalk = false;  // the laid table seen ("s3" started)
  bool bHookTalk = false;     // the hook on the south room floor looked at ("s2")
  bool bDustSwept = false;    // the broom used on the heap of ash
  bool bMatLifted = false;    // the rush mat taken off the trap
  bool bTrapOpen = false;     // the lid-lifter used on the trap: the stage is over

  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void vir_MoveViewAfter() override;
  void StageClear() override;

 private:
  void startTalk(const std::string& tag);
  void tapDust();
  void tapMat();
  void tapTrap();
  void fadeOut(const std::string& object, double seconds, std::function<void()> after);
  void fadeAway(const std::string& object, double seconds, const std::string& talkTag);
  void crackPlatter();
};

}  // namespace game
