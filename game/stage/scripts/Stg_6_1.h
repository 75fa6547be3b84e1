#pragma once
// Stage 6-1: Kunio has set the attic alight and taken Seiji's diary down
// with him. Firelight and smoke fill every view; every passage between
// the floors stands open, and the friends run down through the house a
// floor at a time, each floor with its own talk the first time they reach
// it. In the burning house nothing is looked at for long: a tap gives the
// floor's one line. Reaching the living room, where Kunio waits, ends the
// stage.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_6_1 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_6_1";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bSayoRoomTalk = false;  // Sayo's room reached from the ladder ("s2")
  bool bUpstairsTalk = false;  // the floor of the organ and south rooms reached ("s3")
  bool bGroundTalk = false;    // the ground floor reached ("s4")
  bool bCellarTalk = false;    // the cellar or the workshop reached ("s6")
  bool bLivingRoom = false;    // the living room reached: Kunio ("s5"), the stage is over

  // The fire over the views ("Effect/fireEffect").
  engine::Ref<engine::GameObject> goFireEffect;

  void vir_Start() override;
  void setManualSEOpt() override;
  bool vir_bgTap(const std::string& name) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void vir_MoveViewAfter() override;
  void vir_getItemAddTalkHub(const std::string& itemId) override;
  void vir_setBgZmOpt(engine::GameObject* zoom) override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  void vir_chkCustumTag(const std::string& tag) override;
  void vir_TapItemGet(const std::string& itemId) override;
  void StageClear() override;

  // The one line a tap gives on the floor of the current view.
  std::string floorLineTag() const;

 private:
  void startTalk(const std::string& tag);
  // Starts `tag` once, the first time `done` is still false.
  void firstArrival(bool& done, const std::string& tag);
};

}  // namespace game
