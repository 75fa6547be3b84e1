/*
 * Runs a stage where a bundle is brought down with a hook, a mop and a hanger, as a chain of taps
 * and talks. A tap checks the flags and the selected item, then starts a talk; the end of that
 * talk, in vir_EndTalkOption, moves the scene on. The order is fixed: find item09, move the
 * hanger, hang item08 on it, fix item09 to the mop, then let the bundle fall. The flags also let a
 * rebuilt view put the hanger and the mop back where they were.
 */
#include "game/stage/scripts/Stg_3_3.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/items/ItemManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr double kHangerSeconds = 1.0;
constexpr double kMopSeconds = 0.2;
constexpr double kItemUseSeconds = 0.6;
// The hook catching the bundle: a short curve up and over, then the thud.
constexpr double kHookSeconds = 0.5;
constexpr double kAfterThudSeconds = 0.8;

}  // namespace

StageScriptNeeds Stg_3_3::Needs() {
  return {
      .talkTags = {"s1", "s2-e", "s4", "s5", "s6", "s-tap_bg06_kaidan-e", "s-bg18_hanger-e", "s-bg18_item08",
                   "s-tap_bg18_tansu", "s-item08", "s-item09"},
      .hotspots = {"tap_bg18_madohikari", "bg18_item09_2", "bg18_hanger", "bg18_item08", "bg32_item08", "tap_bg06_kaidan"},
      .items = {"item08", "item09"},
  };
}

void Stg_3_3::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

void Stg_3_3::setManualSEOpt() {
  for (const char* name : {"zusa", "mop", "goton", "gimikku", "kaidan1"}) kit::registerSE(name);
}

void Stg_3_3::vir_Start() {
  if (TalkManager* t = talk()) t->bNoTalk = true;
  movePossibleSiten = listBgGroup["southroom"];
  dicSitenLock["bg19(Clone)"] = true;
  setMoveBtn("moveset", true);
  if (engine::GameObject* button = kit::moveBarChild(*this, "button_inside3")) button->setActive(true);
}

// --- taps ---

bool Stg_3_3::vir_bgTap(const std::string& name) {
  // Once the bundle is coming down, taps are swallowed so that no puzzle step can run again.
  if (bStageOver) return true;
  if (name == "tap_bg18_madohikari" || name == "bg18_item09_2") {
    // The glint and the hook lying in it are one find.
    if (kit::everTaken(*this, "item09")) return true;
    kit::playSE("button");
    startTalk("s1");
  } else if (name == "bg18_hanger") {
    tapHanger();
  } else if (name == "bg18_item08") {
    tapMop();
  } else if (name == "bg32_item08") {
    return false;  // taken as the mop: the default item pickup
  } else {
    return kit::laterFurniture(*this, name);
  }
  return true;
}

// Works through the hanger's states in order: no hook found yet, hanger not yet moved, mop
// selected, and otherwise a plain look.
void Stg_3_3::tapHanger() {
  if (bMopHung) return;
  if (!kit::everTaken(*this, "item09")) {
    kit::playSE("button");
    startTalk("s-bg18_hanger-e");
    return;
  }
  if (!bHangerMoved) {
    kit::playSE("button");
    startTalk("s2-e");
    return;
  }
  if (kit::selected(*this, "icon_item08")) {
    // Set before the item is used, so a second tap cannot hang the mop twice. The picture shown
    // next, bg18_item08, sends its own taps to tapMop.
    bMopHung = true;
    makeBgOverWrite("bg18_item08", true, false, 0.3f);
    // The hook is a child of the mop's picture, so it must be hidden here until tapMop fixes it
    // on.
    if (engine::GameObject* hook = kit::viewChild(*this, "bg18_item08/bg18_item09_1")) hook->setActive(false);
    kit::useItem(*this, "item08", kItemUseSeconds, "s4");
    return;
  }
  kit::playSE("button");
  startTalk("s-tap_bg18_tansu");
}

void Stg_3_3::tapMop() {
  if (bHookFixed) return;
  if (!kit::selected(*this, "icon_item09")) {
    kit::playSE("button");
    startTalk("s-bg18_item08");
    return;
  }
  bHookFixed = true;
  if (engine::GameObject* hook = kit::viewChild(*this, "bg18_item08/bg18_item09_1")) hook->setActive(true);
  kit::useItem(*this, "item09", kItemUseSeconds, "s5");
}

void Stg_3_3::moveHanger(double seconds) {
  engine::GameObject* hanger = kit::viewChild(*this, "bg18_hanger");
  if (!hanger) return;
  // Zero seconds places the hanger at once, for a rebuilt view; a positive time slides it there.
  // turnMop follows the same rule.
  if (seconds <= 0) {
    hanger->setAnchoredPosition(kit::kHangerAtWardrobe);
    return;
  }
  engine().tweens().anchoredPosition(*hanger, kit::kHangerAtWardrobe, seconds);
}

void Stg_3_3::turnMop(double seconds) {
  engine::GameObject* mop = kit::viewChild(*this, "bg18_item08");
  if (!mop) return;
  if (seconds <= 0) {
    mop->setLocalRotation({0.0f, 0.0f, kit::kMopTipped});
    return;
  }
  engine().tweens().rotation(*mop, {0.0f, 0.0f, kit::kMopTipped}, seconds);
}

void Stg_3_3::vir_getItemAddTalkHub(const std::string& itemId) {
  if (itemId == "item08" || itemId == "item09") kit::firstLookTalk(*this, itemId);
  if (itemId != "item09") return;
  // The hook is picked up out of the moonlight: the glint goes with it.
  makeBgOverWrite("bg18_item09_2", false, false, 0.3f);
  makeBgOverWrite("tap_bg18_madohikari", false, false, 0.0f);
}

// --- talks ---

bool Stg_3_3::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s2-e") {
    // Set when the talk ends, not at the tap, so the hanger cannot take the mop before "s2-e" is
    // over.
    bHangerMoved = true;
    kit::playSE("zusa");
    moveHanger(kHangerSeconds);
    return false;
  }
  if (talkTag == "s5") {
    kit::playSE("mop");
    turnMop(kMopSeconds);
    // The wait equals the mop's turn, so the hook starts to fly only once the mop is tipped.
    Wait(kMopSeconds, [this] { bringBundleDown(); });
    return false;
  }
  if (talkTag == "s6") {
    StageClear();
    return true;
  }
  if (talkTag == "s-tap_bg06_kaidan-e") {
    bStairTalked = true;
    kit::showPassages(*this, {3, 6});
    return false;
  }
  return false;
}

// Blocks input, flies the hook, swaps the bundle's pictures and starts "s6". After "s5" that takes
// 0.2 + 0.5 + 0.8 = 1.5 seconds.
void Stg_3_3::bringBundleDown() {
  bStageOver = true;
  kit::showRayBlock(*this, true);
  setMoveBtn("moveset", false);
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  auto afterThud = [this] {
    makeBgOverWrite("bg18_tutumi", false, false, 0.0f);
    makeBgOverWrite("bg18_tutumi_yuka", true, false, 0.0f);
    kit::playSE("goton");
    Wait(kAfterThudSeconds, [this] {
      kit::showRayBlock(*this, false);
      startTalk("s6");
    });
  };
  engine::GameObject* hook = kit::viewChild(*this, "bg18_item08/bg18_item09_1");
  // With no hook to fly, the thud runs at once, so the stage can still reach "s6".
  if (!hook) {
    afterThud();
    return;
  }
  // The path is relative to where the hook is now: from (100, 50) it goes through (80, 30) to
  // (130, 10).
  const engine::Vec2 at = hook->anchoredPosition();
  engine()
      .tweens()
      .anchoredPath(*hook, {{at.x - 20.0f, at.y - 20.0f, 0.0f}, {at.x + 30.0f, at.y - 40.0f, 0.0f}}, kHookSeconds,
                    engine::PathType::CatmullRom)
      ->onComplete(afterThud);
}

// --- views ---

void Stg_3_3::vir_MoveViewOnBlack() {
  // Matches what the end of the stair talk showed, so passage 3 stays open after a change of view.
  kit::showPassages(*this, bStairTalked ? std::vector<int>{3, 6} : std::vector<int>{6});
  if (currentViewName() != "bg18") return;
  // The view is built afresh: put back what was moved in it.
  if (bHangerMoved) moveHanger(0);
  if (bHookFixed) turnMop(0);
}

void Stg_3_3::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("4-1");
}

}  // namespace game
