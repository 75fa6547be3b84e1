/*
 * Drives stage 1-1 as a chain of one-shot flags: taps, ended talks and view changes each check
 * what has already happened, start the next talk and record it. Taps arrive in vir_bgTap, the end
 * of a talk in vir_EndTalkOption, and moves between views in vir_MoveViewOnBlack and
 * vir_MoveViewAfter. The map button stays grey until the help page has been shown, and the later
 * talks run strictly in the order s7, s10, s11, s12. The stage ends by asking the TalkManager for
 * scene 1-2.
 */
#include "game/stage/scripts/Stg_1_1.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "game/items/ItemManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

// Taps stay blocked for this long between the door opening and the talk "s2".
constexpr double kDoorOpenSeconds = 1.5;

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Tags, hotspots, items and answer commands repeat string literals used by the handlers below, so
// a changed literal has to be changed here as well.
StageScriptNeeds Stg_1_1::Needs() {
  return {
      .talkTags = {"s2", "s3", "s7", "s8", "s9-e", "s10", "s11", "s12", "s13", "s14", "s15-e",
                   "s-bg01_door_shake-e", "s-bg11_close_door-e", "s-bg04_hikidashi_shake-e",
                   "s-bg04_hikidashi_open_oku-e", "s-bg08_item11-e", "s-bg32_item08-e", "s-bg05_clockdoor_open1-e",
                   "s99"},
      .hotspots = {"tap_bg28_door_open", "bg28_door_open", "bg01_door_open", "bg01_door_shake", "bg11_close_door",
                   "bg04_hikidashi_shake", "tap_bg07_tana", "tap_bg04_hikidasioku", "tap_bg04_hikidasioku_open",
                   "bg04_hikidashi_open_oku", "tap_bg08_hikidasi", "bg08_hikidashi_open", "bg08_item11",
                   "bg32_item08", "tap_bg05_open1", "bg05_clockdoor_open1", "tap_bg02_item01"},
      .items = {"item01"},
      .answerCommands = {"q0", "q1"},
  };
}

// This overload hides StageBase::talk(), which is why the manager is fetched with the qualified
// name throughout this class.
void Stg_1_1::talk(const std::string& tag) {
  if (TalkManager* t = StageBase::talk()) t->ctrAdvTalk(tag, -1);
}

void Stg_1_1::setManualSEOpt() {
  kit::registerSE("tobira");
  kit::registerSE("gigigi");
}

void Stg_1_1::vir_Start() {
  bCustumMoveMenu = true;
  // The map stays shut until the help page has shown how to move.
  bMoveNoPossible = true;
  // Only the views of the "entrance" group can be reached; the lock below is keyed with the
  // "(Clone)" suffix, unlike the plain names compared with currentViewName().
  movePossibleSiten = listBgGroup["entrance"];
  dicSitenLock["bg11(Clone)"] = true;
}

void Stg_1_1::vir_chkCustumTag(const std::string& tag) {
  TalkManager* t = StageBase::talk();
  // Handled before the null check because opening the menu needs no TalkManager; the tags below
  // do.
  if (tag == "sitenON") bCustumMoveMenu = false;
  if (!t) return;
  if (tag == "setDamage") t->setGuageTikaTika(0.3f);
  if (tag == "deffect") t->setGuageWrong("s15-e");
}

void Stg_1_1::openFrontDoor() {
  // A second tap would otherwise queue another wait and start "s2" twice.
  if (tap_bg28_door_open) return;
  tap_bg28_door_open = true;
  kit::registerAndPlaySE("tobira");
  kit::showRayBlock(*this, true);
  if (engine::GameObject* open = kit::viewChild(*this, "bg28_door_open")) open->setActive(true);
  Wait(kDoorOpenSeconds, [this] {
    bCustumMoveMenu = false;
    talk("s2");
    kit::showRayBlock(*this, false);
  });
}

// Returning true ends the handling of the tap here, false passes it on to the default route. While
// bInside is set, between "s2" and the press of the inside button, taps are swallowed.
bool Stg_1_1::vir_bgTap(const std::string& name) {
  if (bInside) return true;
  if (name == "tap_bg28_door_open") {
    openFrontDoor();
    return true;
  }
  if (name == "bg01_door_open") {
    kit::registerAndPlaySE("gigigi");
    bg01_door_open = true;
    makeBgOverWrite("bg01_door_open", false, false, 0.5f);
    return false;  // the default route adds the tap sound and the talk
  }
  if (name == "bg01_door_shake") {
    // The flag is read before it is set, so the first tap gives the talk "s8", which brings up the
    // help, and later ones "s-bg01_door_shake-e".
    const bool first = !bg01_door_shake_firsttap;
    bg01_door_shake_firsttap = true;
    kit::lockedDoor(*this, name, "akanai", first ? "s8" : "s-bg01_door_shake-e");
    return true;
  }
  if (kit::houseLockedDoor(*this, name)) return true;
  if (name == "tap_bg04_hikidashi_lock") return true;
  if (name == "tap_bg07_tana") {
    if (TalkManager* t = StageBase::talk()) t->nextScene("1-2");
    return true;
  }
  return kit::standardFurniture(*this, name);
}

bool Stg_1_1::vir_EndTalkOption(const std::string& talkTag) {
  TalkManager* t = StageBase::talk();
  if (talkTag == "s1") {
    // Outside the house the only way on is the door: no view switch, no map.
    if (t) t->bMoveBtnLock = true;
    return false;
  }
  if (talkTag == "s2") {
    bInside = true;
    if (t) t->bMoveBtnLock = true;
    setMoveBtn("moveset", false);
    engine::GameObject* enter = kit::moveBarChild(*this, "button_inside1");
    if (enter) enter->setActive(true);
    // The callback runs later, when the button may be gone, so it holds a Ref and checks it
    // instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> button(enter);
    kit::setOnlyAction(enter, [this, button] {
      talk("s3");
      bInside = false;
      if (engine::GameObject* b = button.get()) b->setActive(false);
    });
    return false;
  }
  if (talkTag == "s3") {
    setMoveBtn("moveset", true);
    bCustumMoveMenu = false;
    // The bar comes back with the grey map button in place of the live one; the "s8" branch swaps
    // them once the help has been seen.
    setMoveBtn("moveset/moveBtn", false);
    setMoveBtn("moveset/moveBtnGray", true);
    return false;
  }
  if (talkTag == "s8") {
    // The first end of "s8" opens the help and holds the talk; an end that finds bHelpShow already
    // set unlocks the map.
    if (!bHelpShow) {
      bHelpShow = true;
      SM_Game* scene = GC_GameManager.get();
      engine::GameObject* bottom = scene ? scene->GetPanel(InstPosPanel::Panel_GameUIlBottom) : nullptr;
      engine::GameObject* help = bottom ? uGUITools::AddChildOriginal(engine(), bottom, "Game/help") : nullptr;
      // The close button carries the talk on and then closes the help.
      engine::Ref<engine::GameObject> helpRef(help);
      kit::setOnlyAction(help ? help->find("close") : nullptr, [this, helpRef] {
        talk("s9-e");
        if (engine::GameObject* h = helpRef.get()) h->destroy();
      });
      return true;  // the help stays up; its close button carries the talk on
    }
    setMoveBtn("moveset/moveBtn", true);
    setMoveBtn("moveset/moveBtnGray", false);
    bMoveNoPossible = false;
    return false;
  }
  return kit::gameOverAfter(*this, talkTag);
}

void Stg_1_1::vir_execMoveOpt() { bMoveMenuUse = true; }

// Sets bg01_door_shake, without which the "s10" branch of vir_MoveViewAfter does not fire. Each
// overlay is placed once, guarded by its own flag.
void Stg_1_1::vir_MoveViewOnBlack() {
  const std::string view = currentViewName();
  if (view == "bg01" && bTalkStartS7 && !bg01_door_shake) {
    bg01_door_shake = true;
    makeBgOverWrite("bg01_door_shake", true, false, 0.5f);
  }
  if (view == "bg07" && bMoveAfterQuestionTalk && !tap_bg07_tana) {
    tap_bg07_tana = true;
    makeBgOverWrite("tap_bg07_tana", true, false, 0.5f);
  }
}

// At most one branch runs per arrival. After "s11" in bg08, the next move gives "s12" whatever the
// view, even bg07; only a later arrival in bg07 ends the stage.
void Stg_1_1::vir_MoveViewAfter() {
  const std::string view = currentViewName();
  ItemManager* items = GC_ItemManager.get();
  const bool keyFound = items && contains(items->listStrGetItem, "item01");
  if (view == "bg02" && bg01_door_open && keyFound && !bTalkStartS7) {
    bTalkStartS7 = true;
    talk("s7");
  } else if (view == "bg01" && bg01_door_shake && bMoveMenuUse && !bBg01RetrunTalk) {
    bBg01RetrunTalk = true;
    talk("s10");
  } else if (view == "bg08" && bBg01RetrunTalk && !bBg08MoveTalk) {
    bBg08MoveTalk = true;
    talk("s11");
  } else if (bBg08MoveTalk && !bMoveAfterQuestionTalk) {
    bMoveAfterQuestionTalk = true;
    talk("s12");
  } else if (view == "bg07" && bMoveAfterQuestionTalk) {
    if (TalkManager* t = StageBase::talk()) t->nextScene("1-2");
  }
}

bool Stg_1_1::vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) {
  if (!nextCommands) return false;
  // Answers count from 1, so "1" picks index 0. "0" or text without a number wraps round to the
  // largest size_t and is turned away by the range check below.
  const size_t index = static_cast<size_t>(std::atoi(answer.c_str())) - 1;
  if (index >= nextCommands->size()) return false;
  const std::string& command = (*nextCommands)[index];
  TalkManager* t = StageBase::talk();
  if (!t) return false;
  if (command == "q0") {
    t->setGuageTrue();
    talk("s13");
    return true;
  }
  if (command == "q1") {
    talk("s14");
    return true;
  }
  return false;
}

void Stg_1_1::StageClear() {
  if (TalkManager* t = StageBase::talk()) t->nextScene("1-2");
}

}  // namespace game
