/*
 * Runs stage 1-3 as a chain of two item uses. Removing the charm makes the tansu tappable, item01
 * is used on its open drawer, and item02 on the candle in bg07, which leads through "s4" to the
 * still. The two uses share useOnceOrExamine, with a flag each, while tags sent by the talks
 * remove the charm, lock the move menu and light the fire.
 */
#include "game/stage/scripts/Stg_1_3.h"

#include "engine/core/GameObject.h"
#include "game/items/ItemManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/stage/scripts/candleMake.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

// Passed to kit::useItem together with the talk that belongs to the use.
constexpr double kItemUseSeconds = 2.0;

}  // namespace

StageScriptNeeds Stg_1_3::Needs() {
  return {
      .talkTags = {"s2", "s3", "s4", "s5", "s-item02", "s-bg04_tansu_ofuda", "s-bg04_tansu_open-e",
                   "s-bg04_tansu_open_after-e", "s-bg07_candle_1-e", "s-bg07_candle_1_after-e",
                   "s-bg01_door_shake-e", "s-bg11_close_door-e", "s-bg04_hikidashi_shake-e",
                   "s-bg04_hikidashi_open_oku-e", "s-bg08_item11-e", "s-bg32_item08-e", "s-bg05_clockdoor_open1-e",
                   "s99"},
      .hotspots = {"tap_bg04_tansu", "bg04_tansu_open", "bg04_tansu_ofuda", "bg07_candle_1"},
      .items = {"item01", "item02"},
  };
}

void Stg_1_3::setManualSEOpt() {
  kit::registerSE("gimikku");
  kit::registerSE("yurei");
}

void Stg_1_3::vir_Start() {
  if (TalkManager* t = talk()) t->bNoTalk = true;
  movePossibleSiten = listBgGroup["living"];
  // The drawer asks for item01, so the stage puts it among the held items itself and does not
  // depend on an earlier stage having run.
  if (ItemManager* items = GC_ItemManager.get()) items->addHeldItem("item01");
  dicSitenLock["bg11(Clone)"] = true;
  kit::registerSE("gimikku");
}

void Stg_1_3::vir_getItemAddTalkHub(const std::string& itemId) {
  if (itemId == "item02") kit::firstLookTalk(*this, itemId);
}

bool Stg_1_3::vir_bgTap(const std::string& name) {
  TalkManager* t = talk();
  if (name == "tap_bg04_tansu") {
    // A repeated tap is swallowed, so the sound, the overlays and "s2" come once.
    if (bTansuOpen) return true;
    bTansuOpen = true;
    kit::playSE("katya");
    makeBgOverWrite("bg04_tansu_open", true, true, 0.5f);
    // The closed tansu's tap spot goes as the open drawer appears, so later taps land on
    // "bg04_tansu_open".
    makeBgOverWrite("tap_bg04_tansu", false, false, 0.5f);
    if (t) t->ctrAdvTalk("s2", -1);
    return true;
  }
  if (name == "bg04_tansu_open") {
    useOnceOrExamine(bKeyUsed, "item01", name, "s3");
    return true;
  }
  if (name == "bg07_candle_1") {
    useOnceOrExamine(bCandleLit, "item02", name, "s4");
    return true;
  }
  if (kit::houseLockedDoor(*this, name)) return true;
  return kit::standardFurniture(*this, name);
}

void Stg_1_3::useOnceOrExamine(bool& used, const std::string& itemId, const std::string& object,
                               const std::string& talkTag) {
  if (!used && kit::selected(*this, "icon_" + itemId)) {
    // Set before the use starts, so another tap on the object gets the "_after-e" talk and not a
    // second use.
    used = true;
    kit::useItem(*this, itemId, kItemUseSeconds, talkTag);
  } else if (TalkManager* t = talk()) {
    t->ctrAdvTalk("s-" + object + (used ? "_after-e" : "-e"), -1);
  }
}

// Reached from the tag "ofutaOff" or from the end of the charm's own talk. Until it runs,
// "tap_bg04_tansu" is not placed by this class and the drawer stays out of reach.
void Stg_1_3::removeCharm() {
  makeBgOverWrite("bg04_tansu_ofuda", false, true, 0.5f);
  makeBgOverWrite("tap_bg04_tansu", true, false, 0.5f);
}

void Stg_1_3::candleCheck() {
  engine::GameObject* view = goBackground.get();
  // The candleMake component is looked up on the current view's object, so in other views there is
  // nothing to check.
  if (!view || currentViewName() != "bg07") return;
  if (candleMake* candle = view->getComponent<candleMake>()) candle->chkFire();
}

void Stg_1_3::vir_chkCustumTag(const std::string& tag) {
  if (tag == "ofutaOff") {
    removeCharm();
  } else if (tag == "sitenOff") {
    bCustumMoveMenu = true;
  } else if (tag == "sitenON") {
    bCustumMoveMenu = false;
  } else if (tag == "fire") {
    // Set on the scene whatever the current view, while candleCheck acts in bg07 alone; it comes
    // first so the candle check runs with the flag already up.
    if (SM_Game* scene = GC_GameManager.get()) scene->bFireON = true;
    candleCheck();
  }
}

bool Stg_1_3::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s-bg04_tansu_ofuda") {
    // The tag may have removed the charm during the talk; the check keeps the overlays from being
    // changed twice.
    if (kit::viewChildShown(*this, "bg04_tansu_ofuda")) removeCharm();
    return false;
  }
  if (talkTag == "s4") {
    kit::registerAndPlaySE("yurei");
    // The menu is held from here until a talk sends "sitenON".
    bCustumMoveMenu = true;
    candleCheck();
    kit::showStill(*this, "event/still_event_24");
    return false;
  }
  return kit::gameOverAfter(*this, talkTag);
}

void Stg_1_3::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("2-1");
}

}  // namespace game
