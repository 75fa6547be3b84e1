/*
 * Runs stage 1-2 around a single question, whose solved state is kept in bQuestionOne. The end of
 * "s1" shows the still, and tags in the talk then remove it, place the candle, close and reopen
 * the move menu and report the answer. Only "sitenON_true" sets bQuestionOne, which changes the
 * candle's talk and lets an arrival in bg04 lead to 1-3.
 */
#include "game/stage/scripts/Stg_1_2.h"

#include "engine/core/GameObject.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

StageScriptNeeds Stg_1_2::Needs() {
  return {
      .talkTags = {"s-bg07_candle_1-e", "s-bg07_candle_1_after-e", "s-bg01_door_shake-e", "s-bg11_close_door-e",
                   "s-bg04_hikidashi_shake-e", "s-bg04_hikidashi_open_oku-e", "s-bg08_item11-e", "s-bg32_item08-e",
                   "s-bg05_clockdoor_open1-e", "s99"},
      .hotspots = {"bg07_candle_1", "tap_bg07_tana", "bg01_door_shake", "bg11_close_door", "bg04_hikidashi_shake"},
  };
}

void Stg_1_2::setManualSEOpt() { kit::registerSE("doki1"); }

void Stg_1_2::vir_Start() {
  movePossibleSiten = listBgGroup["eastroom"];
  dicSitenLock["bg11(Clone)"] = true;
}

bool Stg_1_2::vir_bgTap(const std::string& name) {
  TalkManager* t = talk();
  if (name == "bg07_candle_1") {
    // Until the question is solved the candle asks it again.
    if (t) t->ctrAdvTalk(bQuestionOne ? "s-bg07_candle_1_after-e" : "s-bg07_candle_1-e", -1);
    return true;
  }
  // Swallowed here so that the tap does not reach the shared furniture handling below.
  if (name == "tap_bg07_tana") return true;
  if (kit::houseLockedDoor(*this, name)) return true;
  return kit::standardFurniture(*this, name);
}

bool Stg_1_2::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1") {
    // The still carries the talk on when its animation ends.
    kit::showStill(*this, "event/still_event_16");
    return false;
  }
  return kit::gameOverAfter(*this, talkTag);
}

void Stg_1_2::vir_chkCustumTag(const std::string& tag) {
  TalkManager* t = talk();
  if (tag == "deleteStill") {
    if (engine::GameObject* still = eventObj.get()) still->destroy();
    // Cleared along with the destroy, so eventObj no longer refers to the removed still.
    eventObj = nullptr;
  } else if (tag == "bg07_candle_1") {
    makeBgOverWrite("bg07_candle_1", true, false, 0.5f);
  } else if (tag == "sitenOff") {
    bCustumMoveMenu = true;
    kit::registerAndPlaySE("doki1");
  } else if (tag == "sitenON") {
    bCustumMoveMenu = false;
    if (t) t->setGuageWrong("");
  } else if (tag == "sitenON_true") {
    // Both outcomes reopen the menu, but after "sitenON" bQuestionOne stays false, so going to
    // bg04 does not end the stage yet.
    bCustumMoveMenu = false;
    bQuestionOne = true;
    if (t) t->setGuageTrue();
  } else if (tag == "setDamage") {
    if (t) t->setGuageTikaTika(0.3f);
  }
}

void Stg_1_2::vir_MoveViewAfter() {
  // The ash on the threshold leads to the living room; the stage ends there
  // once the question has been solved.
  if (currentViewName() != "bg04" || !bQuestionOne) return;
  if (TalkManager* t = talk()) t->nextScene("1-3");
}

void Stg_1_2::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("1-3");
}

}  // namespace game
