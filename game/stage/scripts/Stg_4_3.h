#pragma once
// Stage 4-3: the end of chapter 4. Nagi takes the junk heap at the back of
// the workshop down piece by piece and finds Toya behind it, dazed; under
// where the heap stood, the soot shape of a small child and her bones.
// Sayo's hairpin, carried from the bench and laid by her hand, rings once,
// and the shape is gone. The workshop is all there is to see: the move
// menu stays grey.
#include <string>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_4_3 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_4_3";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bJunkCleared = false;  // the heap taken down ("s1" started)
  bool bFound = false;        // the shape and the bones looked at ("s2" over)
  bool bBenchTalk = false;    // back by the bench after the find ("s3")
  bool bHairpinLaid = false;  // the hairpin laid by her hand ("s4")
  bool bStageOver = false;    // "s4" over: the chapter ends

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void vir_MoveViewAfter() override;
  void StageClear() override;

 private:
  void startTalk(const std::string& tag);
  // The move bar is shown, its move-menu button grey.
  void greyMoveButton();
  // A tap on the shape or the bones once the find has been looked at.
  bool tapHer(const std::string& name);
  void layHairpin();
  // The end of "s1": the shape, then the bones, come out of the dark, and
  // "s2" follows.
  void revealHer();
  void closeHairpinCloseUp();
};

}  // namespace game
