#pragma once
// Stage 6-3, the ending "Ashes": Nagi chose to run. Through the burning
// hall, the front door still locked; Toya breaks its coloured glass and
// they are out and down the stone stair. From below, the house burns with
// Kunio inside, and a small figure in pale blue watches them go from
// Sayo's window. Then the quiet afterwards, back in Nagi's workshop in the
// city, and the first normal ending.
#include <string>

#include "engine/core/Ref.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_6_3 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_6_3";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  // The burning house over the views ("Effect/fireEffect").
  engine::Ref<engine::GameObject> goFireEffect;

  bool bOutside = false;   // "nofire": out through the glass, the house seen burning
  bool bAfterward = false; // "s2" started: the quiet afterwards
  bool bEnded = false;     // "s2" over: the ending is on its way

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;

 private:
  void runOut();
  void deleteStill();
  // The house's controls put away before the ending: the move bar, the
  // header and the talk window's skip button; the fire's effect goes too.
  void putAwayControls();
  // After the escape, a moment on the burning house, then "s2".
  void goOnToAfterward();
  void showEnding();
};

}  // namespace game
