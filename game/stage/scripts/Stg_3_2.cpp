#include "game/stage/scripts/Stg_3_2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/items/ItemManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr double kLidSeconds = 1.0;
constexpr double kFirstKnivesSeconds = 4.0;
constexpr double kLastKnifeSeconds = 2.5;

}  // namespace

StageScriptNeeds Stg_3_2::Needs() {
  return {
      .talkTags = {"s1", "s3-e", "s4", "s5", "s6", "s7-e", "s-item07", "s-bg17_close_door-e",
                   "s-bg15_Zoom_push1-e"},
      .hotspots = {"tap_bg15_orugan", "bg17_close_door", "tap_bg16_locker", "bg16_locker_open", "bg16_item10"},
      .items = {"item07"},
  };
}

void Stg_3_2::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

// A talk started by the stage itself after another: its end must be told
// under its own tag.
void Stg_3_2::startTalkAsCurrent(const std::string& tag) {
  if (TalkManager* t = talk()) {
    t->stTalkTagName = tag;
    t->ctrAdvTalk(tag, -1);
  }
}

void Stg_3_2::setManualSEOpt() {
  for (const char* name : {"akanai", "tobira", "unlock", "locker1", "locker2"}) kit::registerSE(name);
}

void Stg_3_2::vir_Start() {
  movePossibleSiten = listBgGroup["oruganroom"];
  dicSitenLock["bg19(Clone)"] = true;
  // Nothing calls the friends back to the south room before they hold its key.
  dicSitenLock["bg17(Clone)"] = true;
  if (ItemManager* items = GC_ItemManager.get()) items->setBgZm("bg15_Zoom", false);
}

// --- the organ ---

engine::GameObject* Stg_3_2::zoomChild(const std::string& name) {
  ItemManager* items = GC_ItemManager.get();
  return items ? kit::findBelow(items->goZmBg.get(), name) : nullptr;
}

bool Stg_3_2::keyTaken() {
  ItemManager* items = GC_ItemManager.get();
  return items && std::find(items->listStrGetItem.begin(), items->listStrGetItem.end(), "item07") !=
                      items->listStrGetItem.end();
}

void Stg_3_2::vir_setBgZmOpt(engine::GameObject* zoom) {
  if (!zoom || !bPianoSolved) return;
  // Reopened after the code: the lid stands open, the key on its velvet
  // until it is taken.
  if (engine::GameObject* lid = kit::findBelow(zoom, "bg15_Zoom_open")) lid->setActive(true);
  if (engine::GameObject* key = kit::findBelow(zoom, "bg15_Zoom_item07")) key->setActive(!keyTaken());
}

void Stg_3_2::pianoGimmikTrue() {
  if (bPianoSolved) return;
  kit::showRayBlock(*this, true);
  kit::registerAndPlaySE("gimikku");
  Wait(kLidSeconds, [this] {
    if (!bPianoSolved) {
      kit::registerAndPlaySE("paka");
      if (engine::GameObject* lid = zoomChild("bg15_Zoom_open")) lid->setActive(true);
      if (engine::GameObject* key = zoomChild("bg15_Zoom_item07")) key->setActive(true);
      if (ItemManager* items = GC_ItemManager.get()) {
        if (engine::GameObject* controls = items->goZmUI.get()) controls->setActive(false);
      }
      startTalk("s7-e");
    }
    kit::showRayBlock(*this, false);
    bPianoSolved = true;
  });
}

void Stg_3_2::takeKey() {
  if (keyTaken()) return;
  if (ItemManager* items = GC_ItemManager.get()) items->ctrlItemGet("item07");
  if (engine::GameObject* key = zoomChild("bg15_Zoom_item07")) key->setActive(false);
  dicSitenLock.erase("bg17(Clone)");
  chkSitenMoveBtn();
}

void Stg_3_2::tapCatch() {
  // The catch has no keyhole; pressed in, it shows five notches behind it.
  engine::GameObject* inner = zoomChild("bg15_Zoom_push1_in");
  if (!inner) return;
  kit::playSE("button");
  const bool shown = !inner->activeSelf();
  inner->setActive(shown);
  if (shown) startTalk("s-bg15_Zoom_push1-e");
}

// --- taps ---

bool Stg_3_2::vir_bgTap(const std::string& name) {
  if (name == "tap_bg15_orugan") {
    kit::playSE("button");
    if (ItemManager* items = GC_ItemManager.get()) items->setBgZm("bg15_Zoom", true);
  } else if (name == "bg15_Zoom_push1") {
    tapCatch();
  } else if (name == "bg15_Zoom_item07") {
    takeKey();
  } else if (name == "bg17_close_door") {
    tapCloset();
  } else if (name == "tap_bg16_locker") {
    kit::playSE("locker1");
    for (const char* shown : {"bg16_locker_open", "bg16_item10"}) {
      if (engine::GameObject* child = kit::viewChild(*this, shown)) child->setActive(true);
    }
  } else if (name == "bg16_locker_open") {
    kit::playSE("locker2");
    for (const char* hidden : {"bg16_locker_open", "bg16_item10"}) {
      if (engine::GameObject* child = kit::viewChild(*this, hidden)) child->setActive(false);
    }
  } else if (name == "bg16_item10") {
    // The broom stays in the locker until the kitchen needs it.
    kit::playSE("button");
    startTalk("s-bg16_item10");
  } else {
    return kit::standardFurniture(*this, name);
  }
  return true;
}

void Stg_3_2::tapCloset() {
  if (bClosetOpen) return;
  if (bClosetUnlocked) {
    // The second tap: the door swings open on the closet behind it.
    bClosetOpen = true;
    kit::swingDoorOpen(*this, "bg17_close_door", [this] { startTalk("s4"); });
    return;
  }
  if (kit::selected(*this, "icon_item07")) {
    bClosetUnlocked = true;
    kit::unlockWithKey(*this, "item07", "s3-e");
    return;
  }
  kit::lockedDoor(*this, "bg17_close_door", "akanai", "s-bg17_close_door-e");
}

// --- talks ---

void Stg_3_2::vir_chkCustumTag(const std::string& tag) {
  if (tag == "deleteItem07") {
    if (engine::GameObject* key = zoomChild("bg15_Zoom_item07")) key->setActive(false);
  }
}

bool Stg_3_2::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1") {
    // The opening look at the organ over, the player may step back from it.
    if (ItemManager* items = GC_ItemManager.get()) {
      if (engine::GameObject* controls = items->goZmUI.get()) controls->setActive(true);
    }
    return false;
  }
  if (talkTag == "s4") {
    throwKnives(kFirstKnivesSeconds, "s5");
    return false;
  }
  if (talkTag == "s5") {
    throwKnives(kLastKnifeSeconds, "s6");
    return false;
  }
  if (talkTag == "s6") {
    StageClear();
    return false;
  }
  return kit::gameOverAfter(*this, talkTag);
}

// The knives' still over the closet: it flies them and goes; the closet
// is left with the knives standing in it.
void Stg_3_2::throwKnives(double seconds, const std::string& nextTag) {
  kit::showRayBlock(*this, true);
  setMoveBtn("moveset", false);
  kit::showStill(*this, "event/still_event_30");
  makeBgOverWrite("bg17_close", false);
  makeBgOverWrite("bg17_knife", true);
  Wait(seconds, [this, nextTag] {
    kit::showRayBlock(*this, false);
    startTalkAsCurrent(nextTag);
  });
}

void Stg_3_2::vir_getItemAddTalkHub(const std::string& itemId) {
  if (itemId == "item07") kit::firstLookTalk(*this, itemId);
}

void Stg_3_2::StageClear() {
  bCustumMoveMenu = true;
  setMoveBtn("moveset", false);
  if (TalkManager* t = talk()) t->nextScene("3-3");
}

}  // namespace game
