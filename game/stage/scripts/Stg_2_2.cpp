/*
 * Carries the stage from the box's close-up to the shrine stand through flags that taps, ended
 * talks and delayed callbacks set. The opened lid yields item05; tapping the north-west door with
 * it selected unlocks the door, and a further tap swings it open and brings up an entry button.
 * The button starts "s8-e", whose end makes the move, and vir_MoveViewOnBlack then shows the
 * room's hotspots. The question chain keeps its own flags and gates none of the taps.
 */
#include "game/stage/scripts/Stg_2_2.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "game/items/ItemManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr double kLidSeconds = 1.0;
constexpr float kDamage = 0.3f;

// The objects of the north-west room that only a player inside it can tap.
constexpr std::array<const char*, 5> kRoomHotspots{"tap_bg11_kibako", "tap_bg11_mado", "tap_bg11_kakefuda",
                                                   "tap_bg11_yuka", "tap_bg11_tana"};

// Exact match, and false for an empty list. The callers search different lists: listStrItem for
// the key in hand, listStrGetItem for the box, so the two are not interchangeable.
bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The hasp: when was it fitted (q3), who could fit it (q5), why (q8).
const kit::ThreeQuestionChain kChain{{{"q1", "q2", "q3"}, "q3", "s2-e"}, {{"q4", "q5", "q6"}, "q5", "s3-e"},
                                     {"q7", "q8", "q9"}, "q8", "s5", "s4"};

}  // namespace

// The answer commands are the same nine that kChain splits into three questions, so a change to
// one must be made in the other.
StageScriptNeeds Stg_2_2::Needs() {
  return {
      .talkTags = {"s2-e", "s3-e", "s4", "s5", "s7", "s8-e", "s9", "s-item04", "s-item05", "s-bg11_close_door-e",
                   "s-bg11_close_door_open-e", "s-bg01_door_shake-e",
                   "s-bg04_hikidashi_open_oku-e", "s-bg08_item11-e", "s-bg32_item08-e", "s-bg05_clockdoor_open1-e",
                   "s99"},
      .hotspots = {"bg11_close_door", "bg04_hikidashi_shake", "bg04_hikidashi_open_mae", "tap_bg12_door_dai",
                   "tap_bg11_kibako", "tap_bg11_mado", "tap_bg11_kakefuda", "tap_bg11_yuka", "tap_bg11_tana",
                   "bg12_mikoshi", "bg04_kibako"},
      .items = {"item04", "item05"},
      .answerCommands = {"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9"},
  };
}

void Stg_2_2::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

void Stg_2_2::setShown(const std::string& object, bool shown) {
  if (engine::GameObject* child = kit::viewChild(*this, object)) child->setActive(shown);
}

void Stg_2_2::setManualSEOpt() {
  for (const char* name : {"tobira", "unlock", "hikidasi2"}) kit::registerSE(name);
}

void Stg_2_2::vir_Start() {
  movePossibleSiten = listBgGroup["living"];
  // Holds until "s8-e" ends, when enterNorthWestRoom erases the entry; the "(Clone)" suffix must
  // match in both places.
  dicSitenLock["bg11(Clone)"] = true;
  kit::registerSE("kibako");
}

// --- taps ---

bool Stg_2_2::vir_bgTap(const std::string& name) {
  if (name == "item04_futa") {
    openBox();
  } else if (name == "bg11_close_door") {
    tapNorthWestDoor();
  } else if (name == "bg04_hikidashi_shake") {
    tapSideboardDrawer(true);
  } else if (name == "bg04_hikidashi_open_mae") {
    tapSideboardDrawer(false);
  } else if (name == "tap_bg12_door_dai") {
    // A repeat tap is swallowed: returning true keeps the default examine talk from starting, and
    // "s9" is not begun a second time.
    if (bShrineTalk) return true;
    bShrineTalk = true;
    kit::playSE("button");
    startTalk("s9");
  } else {
    return kit::houseLockedDoor(*this, name) || kit::standardFurniture(*this, name);
  }
  return true;
}

void Stg_2_2::openBox() {
  if (bBoxOpen) return;
  // Set before the wait, so that another tap on the sliding lid cannot hand out item05 twice.
  bBoxOpen = true;
  kit::showRayBlock(*this, true);
  kit::playSE("kibako");
  ItemManager* items = GC_ItemManager.get();
  engine::GameObject* lid = items ? kit::findBelow(items->goItemZm.get(), "item04_futa") : nullptr;
  kit::restartTween(lid, "item04_futa");
  kit::restartTween(lid, "item04_futa_color");
  Wait(kLidSeconds, [this] {
    // The manager is fetched again because a second has passed since the tap.
    if (ItemManager* im = GC_ItemManager.get()) {
      im->closeItemDetail(true, false, false);
      im->ctrlItemGet("item05");
      im->updateItem("item04");
      im->strOnItem.clear();
    }
    // Outside the check above, so input comes back even without an item manager.
    kit::showRayBlock(*this, false);
  });
}

void Stg_2_2::tapNorthWestDoor() {
  if (bDoorOpen) return;
  if (bDoorUnlocked) {
    // The second tap: the unlocked door swings open and the way in appears.
    bDoorOpen = true;
    // bDoorOpen is already set, so a tap during the swing does nothing.
    kit::swingDoorOpen(*this, "bg11_close_door", [this] { showEntryButton(); });
    return;
  }
  // Holding the key is not enough, it must be selected. With the key only held, a tap falls
  // through to the locked door below and its "open" talk.
  if (kit::selected(*this, "icon_item05")) {
    bDoorUnlocked = true;
    kit::unlockWithKey(*this, "item05", "s7");
    return;
  }
  // Once the key is in hand the door's talk says what it is for.
  ItemManager* items = GC_ItemManager.get();
  const bool keyHeld = items && contains(items->listStrItem, "item05");
  kit::lockedDoor(*this, "bg11_close_door", "akanai", keyHeld ? "s-bg11_close_door_open-e" : "s-bg11_close_door-e");
}

void Stg_2_2::showEntryButton() {
  engine::GameObject* button = kit::moveBarChild(*this, "button_inside1");
  // The callback runs later than the tap, when the player may have turned to another view; the
  // button belongs to bg11 only.
  if (!button || currentViewName() != "bg11" || bInsideBg11) return;
  button->setActive(true);
  engine::Ref<engine::GameObject> buttonRef(button);
  kit::setOnlyAction(button, [this, buttonRef] {
    if (bInsideBg11) return;
    // Set at the press, not on arrival, so a second press cannot start "s8-e" again; the move
    // itself waits for that talk to end.
    bInsideBg11 = true;
    if (engine::GameObject* b = buttonRef.get()) b->setActive(false);
    startTalk("s8-e");
  });
}

void Stg_2_2::enterNorthWestRoom() {
  dicSitenLock.erase("bg11(Clone)");
  moveView("bg11");
}

void Stg_2_2::tapSideboardDrawer(bool open) {
  // The hasp is off since the clock's key turned its screws: the drawer
  // slides freely, with only the cloth the box lay on left in it.
  if (open == kit::viewChildShown(*this, "bg04_hikidashi_open_mae")) return;
  kit::playSE(open ? "hikidasi1" : "hikidasi2");
  // The open and shut drawers are two pictures switched as a pair, so one fades in while the other
  // fades out.
  makeBgOverWrite("bg04_hikidashi_open_mae", open, false, 0.5f);
  makeBgOverWrite("bg04_hikidashi_shake", !open, false, 0.5f);
}

// --- talks ---

void Stg_2_2::vir_chkCustumTag(const std::string& tag) {
  if (tag == "hikidasi1") {
    makeBgOverWrite("bg04_hikidashi_open_mae", true, false, 0.5f);
    makeBgOverWrite("bg04_hikidashi_shake", false, false, 0.5f);
    // The box lies in the drawer as 2-1 left it until the player takes it.
    if (!boxTaken()) makeBgOverWrite("bg04_kibako", true, false, 0.5f);
  } else if (tag == "hikidasi2") {
    makeBgOverWrite("bg04_hikidashi_open_mae", false, false, 0.5f);
    makeBgOverWrite("bg04_hikidashi_shake", true, false, 0.5f);
  } else if (tag == "hikidasi3") {
    bDrawerGone = true;
    // The shut drawer is not brought back here; that waits for "hikidasi_close".
    makeBgOverWrite("bg04_hikidashi_open_mae", false, false, 0.5f);
  } else if (tag == "hikidasi_close") {
    if (bDrawerClosed) return;
    bDrawerClosed = true;
    makeBgOverWrite("bg04_hikidashi_shake", true, false, 0.5f);
  } else if (tag == "setDamage") {
    if (TalkManager* t = talk()) t->setGuageTikaTika(kDamage);
  }
}

bool Stg_2_2::vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) {
  const std::string* command = kit::answerCommand(answer, nextCommands);
  // An answer without a command gives a null pointer, which must be tested before it is
  // dereferenced.
  return command && scoreAnswer(*command);
}

bool Stg_2_2::scoreAnswer(const std::string& command) {
  const kit::ChainStep step = kit::scoreChain(*this, kChain, command, bQuestionOne, bQuestionTwo);
  if (step == kit::ChainStep::Solved) bChainSolved = true;
  // A wrong answer still counts as handled; false is kept for commands outside the chain.
  return step != kit::ChainStep::NotInChain;
}

bool Stg_2_2::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s8-e") {
    enterNorthWestRoom();
    return false;
  }
  if (talkTag == "s9") {
    // Nothing in this script lifts this block again, as the stage is being left.
    kit::showRayBlock(*this, true);
    bCustumMoveMenu = true;
    setMoveBtn("moveset", false);
    // StageClear names the same next scene, so a change of stage order touches both.
    if (TalkManager* t = talk()) t->nextScene("2-3");
    return false;
  }
  return kit::gameOverAfter(*this, talkTag);
}

void Stg_2_2::vir_MoveViewOnBlack() {
  const bool inRoom = currentViewName() == "bg11";
  // The entry button belongs to the open doorway only.
  if (engine::GameObject* button = kit::moveBarChild(*this, "button_inside1")) {
    button->setActive(inRoom && bDoorOpen && !bInsideBg11);
  }
  if (!inRoom) return;
  // The view is bg11 both before the door and inside the room, so the view name alone does not
  // tell them apart; bInsideBg11 does. bBg11Furnished limits this to the first arrival.
  if (bInsideBg11 && !bBg11Furnished) {
    bBg11Furnished = true;
    for (const char* name : kRoomHotspots) makeBgOverWrite(name, true, false, 0.5f);
  }
}

void Stg_2_2::vir_getItemAddTalkHub(const std::string& itemId) {
  // The drawer's picture of the box is faded out only while item04 is not yet in listStrGetItem; a
  // later call for the same item leaves the drawer alone.
  if (itemId == "item04" && !boxTaken()) makeBgOverWrite("bg04_kibako", false, false, 0.5f);
  if (itemId == "item04" || itemId == "item05") kit::firstLookTalk(*this, itemId);
}

bool Stg_2_2::boxTaken() {
  ItemManager* items = GC_ItemManager.get();
  return items && contains(items->listStrGetItem, "item04");
}

void Stg_2_2::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("2-3");
}

}  // namespace game
