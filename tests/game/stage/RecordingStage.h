/*
 * Hook overrides append an entry to one shared list, and the test reads that list back to check
 * which calls came and in what order. The hooks that return bool record first, then answer from
 * switches the test sets beforehand, so a refused or unhandled event still leaves its entry. The
 * list grows until the test clears it, so a test that checks one step clears it just before that
 * step.
 */
#pragma once
// A stage script for tests: records the hooks it is called with and takes
// over the events the test asks it to.
#include <set>
#include <string>
#include <vector>

#include "game/stage/StageBase.h"

namespace game::stage_testing {

class RecordingStage : public StageBase {
 public:
  std::string_view typeName() const override { return "RecordingStage"; }

  // "hook:argument" in call order.
  std::vector<std::string> calls;
  // Hotspot names vir_bgTap handles; talk tags vir_EndTalkOption takes over.
  std::set<std::string> handledTaps;
  std::set<std::string> takenEnds;
  bool cancelMoves = false;

  // Matches the whole entry: "vir_bgTap" alone does not find "vir_bgTap:tap_door".
  bool called(const std::string& entry) const {
    for (const std::string& c : calls) {
      if (c == entry) return true;
    }
    return false;
  }
  int count(const std::string& prefix) const {
    int n = 0;
    // rfind with position 0 can only match at the start of the entry, so "vir_MoveView" would
    // count the before, on-black and after hooks together.
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }

  void vir_Awake() override { calls.push_back("vir_Awake"); }
  void vir_Start() override { calls.push_back("vir_Start"); }
  void setManualSEOpt() override { calls.push_back("setManualSEOpt"); }
  bool vir_bgTap(const std::string& name) override {
    calls.push_back("vir_bgTap:" + name);
    return handledTaps.count(name) > 0;
  }
  bool vir_chkTapSE(const std::string& name) override {
    calls.push_back("vir_chkTapSE:" + name);
    return false;
  }
  void vir_chkCustumTag(const std::string& tag) override { calls.push_back("vir_chkCustumTag:" + tag); }
  bool vir_EndTalkOption(const std::string& tag) override {
    calls.push_back("vir_EndTalkOption:" + tag);
    return takenEnds.count(tag) > 0;
  }
  bool vir_MoveViewBefore() override {
    calls.push_back("vir_MoveViewBefore");
    return cancelMoves;
  }
  void vir_MoveViewOnBlack() override { calls.push_back("vir_MoveViewOnBlack"); }
  void vir_MoveViewAfter() override { calls.push_back("vir_MoveViewAfter"); }
  void vir_bgOverWriteAfter() override { calls.push_back("vir_bgOverWriteAfter"); }
  void setBgOpt(const std::string& view) override { calls.push_back("setBgOpt:" + view); }
};

}  // namespace game::stage_testing
