#pragma once
// The base of the prologue's stage scripts (0-1 to 0-3): told in stills and
// talk only, so the header that explores the house is hidden; the custom
// tags fade the apparitions of the still in and out (the second still layer
// with "event06_zuduze1_ON"/"_OFF", the third with "event06_zuduze2_...");
// the stage clears into the next one.
#include <string>

#include "game/stage/StageBase.h"
#include "game/stage/StageScriptNeeds.h"

namespace game {

class PrologueStage : public StageBase {
 public:
  static StageScriptNeeds Needs() { return {}; }

  void vir_Start() override;
  void vir_chkCustumTag(const std::string& tag) override;
  void StageClear() override;

 protected:
  // `apparitionLayers`: how many of the two apparition tags the stage knows.
  PrologueStage(std::string nextStage, int apparitionLayers)
      : nextStage_(std::move(nextStage)), apparitionLayers_(apparitionLayers) {}

 private:
  std::string nextStage_;
  int apparitionLayers_;
};

}  // namespace game
