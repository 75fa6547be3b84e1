/*
 * Runs stage 2-1, where one key, item03, serves twice: first it winds the clock, then it frees the
 * drawer. Taps are sorted by vir_bgTap into small handlers, each choosing its talk from flags that
 * tell a first look from a later one. Winding plays a timed sequence that ends in the talk "s6",
 * whose end sets bCuckooCalled; only then does the hasp accept the key. The freed drawer gives
 * "s8", and the end of that talk leads to 2-2.
 */
#include "game/stage/scripts/Stg_2_1.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/items/ItemManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

// The winding: the key's turns, the gong 2 s later, the bird 13 s after that.
constexpr double kGongSeconds = 2.0;
constexpr double kCuckooSeconds = 13.0;
constexpr double kHaspSeconds = 3.0;
// The hands' turns, clockwise (negative angles): from 8:05 they race round
// to 8:00 while the key winds, then creep to 8:05 while the gong strikes.
constexpr float kMinuteRace = -(11 * 360.0f + 330.0f);
// The minute hand's 4290 degrees are 715 minutes at 6 degrees each; the hour hand makes half a
// degree a minute, hence 357.5.
constexpr float kHourRace = -357.5f;
constexpr float kMinuteCreep = -30.0f;
// Five minutes make 30 degrees for the minute hand and 2.5 for the hour hand. With the race this
// adds up to 12 full turns and 1 full turn, so both hands end where they began.
constexpr float kHourCreep = -2.5f;
// Where the bird rests inside its door, in the view's coordinates.
constexpr engine::Vec3 kBirdAtRest{0, 208.06f, 0};

}  // namespace

// The clock's examine tags are put together at run time in tapClock, so searching the code for the
// whole string will not find their use.
StageScriptNeeds Stg_2_1::Needs() {
  return {
      .talkTags = {"s2", "s3", "s4", "s5", "s6", "s7", "s8", "s-tap_bg05_tokei-e", "s-tap_bg05_tokei_after-e",
                   "s-tap_bg05_kakkou-e", "s-tap_bg05_kakkou_after-e", "s-tap-bg04_hikidashi_lock-e",
                   "s-tap-bg04_hikidashi_lock_wait-e", "s-bg04_hikidashi_shake-e", "s-bg11_close_door",
                   "s-bg11_close_door-e", "s-bg01_door_shake-e", "s-bg05_clockdoor_open1-e",
                   "s-bg04_hikidashi_open_oku-e", "s-bg08_item11-e", "s-bg32_item08-e"},
      .hotspots = {"tap_bg05_tokei", "tap_bg05_kakkou", "tap_bg05_open1", "bg05_clockdoor_open1", "bg05_item03",
                   "bg05_clockdoor_open2", "bg05_tori", "tap_bg04_hikidashi_lock", "bg04_hikidashi_lock",
                   "bg04_hikidashi_shake", "bg04_hikidashi_open_mae", "bg04_kibako", "bg11_close_door",
                   "bg01_door_shake"},
      .items = {"item03"},
  };
}

void Stg_2_1::setManualSEOpt() {
  for (const char* name : {"zenmai", "bonbon", "kakko", "gimikku"}) kit::registerSE(name);
}

void Stg_2_1::vir_Start() {
  movePossibleSiten = listBgGroup["eastroom"];
  dicSitenLock["bg11(Clone)"] = true;
  // tapDrawer plays this sound with plain playSE, so it is registered beforehand.
  kit::registerSE("hikidasi1");
}

void Stg_2_1::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

void Stg_2_1::setShown(const std::string& object, bool shown) {
  if (engine::GameObject* child = kit::viewChild(*this, object)) child->setActive(shown);
}

// Without an ItemManager the key counts as not taken.
bool Stg_2_1::keyTaken() {
  ItemManager* items = GC_ItemManager.get();
  return items && std::find(items->listStrGetItem.begin(), items->listStrGetItem.end(), "item03") !=
                      items->listStrGetItem.end();
}

// Named objects are handled in full and return true. Other names go to the shared locked doors
// first, and to the furniture only if those did not take the tap.
bool Stg_2_1::vir_bgTap(const std::string& name) {
  if (name == "tap_bg05_tokei" || name == "tap_bg05_kakkou") {
    tapClock(name);
  } else if (name == "tap_bg05_open1") {
    openClockBase();
  } else if (name == "bg05_clockdoor_open1") {
    closeClockBase();
  } else if (name == "bg05_item03") {
    // The key is handed over by the talk about it ("ig-item03").
    kit::playSE("button");
    setShown(name, false);
    startTalk("s2");
  } else if (name == "tap_bg04_hikidashi_lock") {
    tapHasp();
  } else if (name == "bg04_hikidashi_shake") {
    tapDrawer();
  } else if (name == "bg11_close_door") {
    // The first try tells what lies behind the door; later ones only that it is locked.
    kit::lockedDoor(*this, name, "akanai", bBg11DoorTalk ? "s-bg11_close_door-e" : "s-bg11_close_door");
    bBg11DoorTalk = true;
  } else {
    return kit::houseLockedDoor(*this, name) || kit::standardFurniture(*this, name);
  }
  return true;
}

// The selected key comes before everything else until the clock is wound. "s3" is given once and
// for "tap_bg05_tokei" alone; a first look at "tap_bg05_kakkou" already gives
// "s-tap_bg05_kakkou-e".
void Stg_2_1::tapClock(const std::string& name) {
  if (!bClockWound && kit::selected(*this, "icon_item03")) {
    windClock();
  } else if (bClockWound) {
    startTalk("s-" + name + "_after-e");
  } else if (name == "tap_bg05_tokei" && !bClockLook) {
    bClockLook = true;
    startTalk("s3");
  } else {
    startTalk("s-" + name + "-e");
  }
}

// The gong sounds 2 s after the start and the bird comes at 15 s, as the second wait is nested in
// the first. The key is not used up here, since the hasp still needs it.
void Stg_2_1::windClock() {
  bClockWound = true;
  // Blocks taps and hides the move bar, so the player cannot leave the view whose children the
  // delayed steps look up.
  kit::showRayBlock(*this, true);
  setMoveBtn("moveset", false);
  kit::playSE("zenmai");
  turnHands(kHourRace, kMinuteRace, kGongSeconds, engine::Ease::InOutSine);
  Wait(kGongSeconds, [this] {
    kit::playSE("bonbon");
    turnHands(kHourCreep, kMinuteCreep, kCuckooSeconds, engine::Ease::Linear);
    Wait(kCuckooSeconds, [this] {
      // The bird leans out; its template's tweens go on through the view's
      // bg05 component into the talk "s6".
      kit::playSE("kakko");
      setShown("bg05_clockdoor_open2", true);
      setShown("bg05_tori", true);
      kit::restartTween(kit::viewChild(*this, "bg05_tori"), "move");
    });
  });
}

void Stg_2_1::turnHands(float hourDegrees, float minuteDegrees, double seconds, engine::Ease ease) {
  const std::pair<const char*, float> turns[] = {{"tap_bg05_tokei/bg05_hari_hour", hourDegrees},
                                                    {"tap_bg05_tokei/bg05_hari_min", minuteDegrees}};
  for (const auto& [name, degrees] : turns) {
    engine::GameObject* hand = kit::viewChild(*this, name);
    if (!hand) continue;
    // The turn is added to the rotation the hand has at this moment, so the creep has to start
    // after the race is over; started earlier, it would aim from a position halfway.
    engine::Vec3 to = hand->localRotation();
    to.z += degrees;
    engine().tweens().rotation(*hand, to, seconds)->setEase(ease);
  }
}

void Stg_2_1::openClockBase() {
  // Read before the furniture call, which may change what is shown. The key appears only when this
  // tap opened the base and the key has not been taken yet.
  const bool wasShut = !kit::viewChildShown(*this, "bg05_clockdoor_open1");
  kit::standardFurniture(*this, "tap_bg05_open1");
  if (wasShut && !keyTaken()) setShown("bg05_item03", true);
}

void Stg_2_1::closeClockBase() {
  kit::standardFurniture(*this, "bg05_clockdoor_open1");
  // The key's picture is a separate child, so it has to be hidden along with the opened door.
  setShown("bg05_item03", false);
}

void Stg_2_1::tapHasp() {
  if (bDrawerFree) return;
  if (kit::selected(*this, "icon_item03")) {
    // The key is used up on the hasp, so it only goes there once the clock
    // has had it: otherwise the clock could never be wound.
    if (!bCuckooCalled) {
      startTalk("s-tap-bg04_hikidashi_lock_wait-e");
      return;
    }
    // Set before the use, so further taps on the hasp end at the first line of this method.
    bDrawerFree = true;
    kit::useItem(*this, "item03", kHaspSeconds, "s7");
  } else if (!bHaspLook) {
    bHaspLook = true;
    startTalk("s4");
  } else {
    startTalk("s-tap-bg04_hikidashi_lock-e");
  }
}

// Passes through three states: locked, with "s5" on the first try and the short talk later; free,
// when one tap opens it; and open, when taps do nothing.
void Stg_2_1::tapDrawer() {
  if (bDrawerOpen) return;
  if (!bDrawerFree) {
    kit::lockedDoor(*this, "bg04_hikidashi_shake", "gata", bDrawerTried ? "s-bg04_hikidashi_shake-e" : "s5");
    bDrawerTried = true;
    return;
  }
  bDrawerOpen = true;
  kit::playSE("hikidasi1");
  setShown("bg04_hikidashi_shake", false);
  setShown("bg04_hikidashi_open_mae", true);
  setShown("bg04_kibako", true);
  // Holds the move menu while "s8" plays, as the end of that talk changes the scene.
  bCustumMoveMenu = true;
  startTalk("s8");
}

void Stg_2_1::vir_chkCustumTag(const std::string& tag) {
  if (tag == "nejikyuru") {
    // The picture of the lock and its tap spot are separate objects, so both have to go.
    makeBgOverWrite("bg04_hikidashi_lock", false, true, 0.5f);
    makeBgOverWrite("tap_bg04_hikidashi_lock", false, true, 0.5f);
  }
}

bool Stg_2_1::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s6") {
    // From here on tapHasp accepts the key; before, it answers with the "_wait-e" talk.
    bCuckooCalled = true;
    if (engine::GameObject* bird = kit::viewChild(*this, "bg05_tori")) {
      bird->setActive(false);
      bird->setLocalPosition(kBirdAtRest);
      bird->setLocalRotation({0, 0, 0});
    }
    setShown("bg05_clockdoor_open2", false);
    return false;
  }
  if (talkTag == "s8") {
    // Blocks taps and hides the move bar first, so nothing else can be started while the scene
    // changes.
    kit::showRayBlock(*this, true);
    setMoveBtn("moveset", false);
    if (TalkManager* t = talk()) t->nextScene("2-2");
    return false;
  }
  return kit::gameOverAfter(*this, talkTag);
}

void Stg_2_1::vir_MoveViewOnBlack() {
  // The north-west room stays shut: its view switch is grey on every arrival.
  if (currentViewName() != "bg11") return;
  if (engine::GameObject* grey = kit::moveBarChild(*this, "moveset/sitenGray")) grey->setActive(true);
  if (engine::GameObject* siten = kit::moveBarChild(*this, "moveset/siten")) siten->setActive(false);
}

// Leads to the same scene as the end of "s8"; a new target has to be entered in both places.
void Stg_2_1::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("2-2");
}

}  // namespace game
