#pragma once
// Stage 6-4, the second normal ending: Nagi will not leave Sayo alone again.
// Toya is lost to her in the smoke of the living room; she sits down by the
// cuckoo clock and counts, her heart louder than the fire, until her eyes
// close and the house comes down. She opens them in the grey place where
// the ash falls upwards, and a small girl is counting there. The stage is
// talk from start to end: nothing is explored, and it ends on the ending
// picture, not on another stage.
#include <string>

#include "engine/core/Ref.h"
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_6_4 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_6_4";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  // "mabuta_ed" has been met: the next fade-and-move step opens her eyes
  // on the new view.
  bool bMabutaEd = false;
  engine::Ref<engine::GameObject> goFireEffect;
  engine::Ref<engine::GameObject> goMabutaEd;

  void setManualSEOpt() override;
  void vir_Start() override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void vir_MoveViewOnBlack() override;
  void vir_MoveViewAfter() override;
  void vir_getItemAddTalkHub(const std::string& itemId) override;
  void vir_setBgZmOpt(engine::GameObject* zoom) override;
  bool vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) override;
  void vir_TapItemGet(const std::string& itemId) override;
  void vir_MoveAutoTalkOpt(const std::string& customTag) override;

 private:
  void startTalk(const std::string& tag);
  engine::GameObject* addToMiddle(const std::string& path);
  // The child `name` of Nagi's still (the talk engine's special still).
  engine::GameObject* stillChild(const std::string& name);
  // Shows her face `face` on the still and hides the others.
  void showFace(const std::string& face);
  void removeStill();
  void showEnding();
};

}  // namespace game
