#pragma once
// Stage 1-3: the shrine charm on the living room's tansu, the brass key in
// its inner drawer, the shrine matches, the altar candle lit again and the
// apparition in its light; the stage ends the chapter.
#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class Stg_1_3 : public StageBase {
 public:
  static constexpr std::string_view kTypeName = "Stg_1_3";
  std::string_view typeName() const override { return kTypeName; }
  static StageScriptNeeds Needs();

  bool bTansuOpen = false;
  bool bKeyUsed = false;
  bool bCandleLit = false;

  void setManualSEOpt() override;
  void vir_Start() override;
  void vir_getItemAddTalkHub(const std::string& itemId) override;
  bool vir_bgTap(const std::string& name) override;
  void vir_chkCustumTag(const std::string& tag) override;
  bool vir_EndTalkOption(const std::string& talkTag) override;
  void StageClear() override;

 private:
  // The selected item used on `object` the first time (then `talkTag`);
  // otherwise the object's examine talk, "s-OBJECT-e" before the use and
  // "s-OBJECT_after-e" after it.
  void useOnceOrExamine(bool& used, const std::string& itemId, const std::string& object, const std::string& talkTag);
  void removeCharm();
  void candleCheck();
};

}  // namespace game
