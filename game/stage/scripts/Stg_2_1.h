#pragma once
// Stage 2-1: the cuckoo clock's winding key in its base; wound, the clock
// runs to 8:05 and the cuckoo calls out of turn (the view's bg05 component
// carries the bird's animation into the talk "s6"); then the key's flat
// tang undoes the brass hasp on the sideboard drawer, and the small wooden
// box inside ends the stage.
#include <string>

#include "engine/tween/Ease.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_2_1 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_2_1";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bClockLook = false;      // the first look at the clock ("s3") given
  bool bClockWound = false;     // the key turned in the clock: the cuckoo runs
  bool bCuckooCalled = false;   // the talk after the cuckoo ("s6") has ended
  bool bHaspLook = false;       // the first look at the hasp ("s4") given
  bool bDrawerTried = false;    // the first try at the screwed drawer ("s5") given
  bool bDrawerFree = false;     // the hasp's screws are out
  bool bDrawerOpen = false;     // the drawer pulled out ("s8")
  bool bBg11DoorTalk = false;   // the first try at the north-west door given

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void StageClear() override;

 private:
  void startTalk(const std::string& tag);
  // The clock face or the bird's door: the key winds the clock once;
  // otherwise the object's examine talk, before and after the winding.
  void tapClock(const std::string& name);
  void windClock();
  // Turns the clock's hands on by the given angles (degrees, clockwise
  // negative) over `seconds`.
  void turnHands(float hourDegrees, float minuteDegrees, double seconds, engine::Ease ease);
  void tapHasp();
  void tapDrawer();
  void openClockBase();
  void closeClockBase();
  bool keyTaken();
  void setShown(const std::string& object, bool shown);
};

}  // namespace game
