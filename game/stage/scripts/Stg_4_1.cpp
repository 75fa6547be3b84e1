#include "game/stage/scripts/Stg_4_1.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/items/ItemManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

// The platter fades from the table once it has cracked.
constexpr double kPlatterFadeSeconds = 1.5;
// The swept ash and the lifted mat fade before their talks.
constexpr double kClearSeconds = 1.0;
// The trap lid swings up; the talk waits for it.
constexpr double kTrapSeconds = 1.0;

}  // namespace

StageScriptNeeds Stg_4_1::Needs() {
  return {
      .talkTags = {"s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s-bg18_item09_2_2-e", "s-bg18_item08-e"},
      .hotspots = {"bg08_dust", "bg08_mat", "bg08_futa", "bg08_futa_open", "bg08_imari1", "bg08_imari2",
                   "tap_bg08_hikidasi", "bg08_hikidashi_open", "bg08_item11", "tap_bg16_locker", "bg16_locker_open",
                   "bg16_item10", "bg18_item09_2", "tap_bg18_madohikari", "bg18_item08"},
      .items = {"item10", "item11"},
  };
}

void Stg_4_1::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

void Stg_4_1::vir_Start() {
  movePossibleSiten = listBgGroup["eastroom"];
  dicSitenLock["bg19(Clone)"] = true;
}

// --- taps ---

bool Stg_4_1::vir_bgTap(const std::string& name) {
  if (bTrapOpen) return true;
  if (name == "bg08_dust") {
    tapDust();
  } else if (name == "bg08_mat") {
    tapMat();
  } else if (name == "bg08_futa") {
    tapTrap();
  } else if (name == "bg18_item08") {
    // The mop used up in the last stage, left where it fell: looked at.
    kit::playSE("button");
    startTalk("s-bg18_item08-e");
  } else if (name == "bg08_imari1" || name == "bg08_imari2") {
    // Only ever shown while a talk or a fade runs.
  } else if (name == "tap_bg08_hikidasi") {
    // The standard drawer, the lid-lifter in it until it is taken.
    kit::standardFurniture(*this, name);
    if (engine::GameObject* lifter = kit::viewChild(*this, "bg08_item11"))
      lifter->setActive(!kit::everTaken(*this, "item11"));
  } else if (name == "bg08_item11" || name == "bg16_item10") {
    // Taken by the default item pickup. The drawer and the locker show
    // these outside the view's record, so the pickup cannot hide them.
    if (engine::GameObject* item = kit::viewChild(*this, name)) item->setActive(false);
    return false;
  } else if (name == "tap_bg16_locker") {
    kit::playSE("locker1");
    if (engine::GameObject* open = kit::viewChild(*this, "bg16_locker_open")) open->setActive(true);
    if (engine::GameObject* broom = kit::viewChild(*this, "bg16_item10"))
      broom->setActive(!kit::everTaken(*this, "item10"));
  } else if (name == "bg18_item09_2" || name == "tap_bg18_madohikari") {
    // The hook lying where it fell, in the moonlight that takes its tap: its
    // story once, then a look.
    kit::playSE("button");
    startTalk(bHookTalk ? "s-bg18_item09_2_2-e" : "s2");
    bHookTalk = true;
  } else {
    return kit::laterFurniture(*this, name);
  }
  return true;
}

void Stg_4_1::tapDust() {
  if (bDustSwept) return;
  if (!kit::selected(*this, "icon_item10")) {
    kit::playSE("button");
    startTalk("s5");
    return;
  }
  bDustSwept = true;
  kit::registerAndPlaySE("houki");
  if (ItemManager* items = GC_ItemManager.get()) items->updateItem("item10");
  // The heap's picture holds the mat under it: the mat alone stays.
  makeBgOverWrite("bg08_mat", true);
  fadeAway("bg08_dust", kClearSeconds, "s6");
}

void Stg_4_1::tapMat() {
  if (bMatLifted) return;
  bMatLifted = true;
  kit::registerAndPlaySE("mat");
  // The lid comes into view under the mat as the mat fades.
  makeBgOverWrite("bg08_futa", true);
  fadeAway("bg08_mat", kClearSeconds, "s7");
}

void Stg_4_1::tapTrap() {
  if (!kit::selected(*this, "icon_item11")) {
    kit::playSE("button");
    startTalk("s8");
    return;
  }
  bTrapOpen = true;
  if (ItemManager* items = GC_ItemManager.get()) items->updateItem("item11");
  kit::showRayBlock(*this, true);
  setMoveBtn("moveset", false);
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  kit::registerAndPlaySE("yukafuta");
  makeBgOverWrite("bg08_futa_open", true);
  makeBgOverWrite("bg08_futa", false);
  Wait(kTrapSeconds, [this] {
    kit::showRayBlock(*this, false);
    startTalk("s9");
  });
}

// Fades a picture of the view out with a sine ease-in, then runs `after`
// (at once when the view lacks the picture).
void Stg_4_1::fadeOut(const std::string& object, double seconds, std::function<void()> after) {
  engine::GameObject* picture = kit::viewChild(*this, object);
  if (!picture) {
    after();
    return;
  }
  engine().tweens().alpha(*picture, 0.0f, seconds)->setEase(engine::Ease::InSine).onComplete(std::move(after));
}

// Fades a picture away behind the ray block, records it hidden and starts
// the talk.
void Stg_4_1::fadeAway(const std::string& object, double seconds, const std::string& talkTag) {
  kit::showRayBlock(*this, true);
  fadeOut(object, seconds, [this, object, talkTag] {
    makeBgOverWrite(object, false);
    kit::showRayBlock(*this, false);
    startTalk(talkTag);
  });
}

// --- talks ---

bool Stg_4_1::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1") {
    bPassageOpen = true;
    kit::showPassages(*this, {3, 6});
    return false;
  }
  if (talkTag == "s3") {
    crackPlatter();
    return false;
  }
  if (talkTag == "s9") {
    StageClear();
    return true;
  }
  return false;
}

// The platter on the table cracks across and fades away; then the talk
// of what they saw.
void Stg_4_1::crackPlatter() {
  kit::showRayBlock(*this, true);
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  kit::registerAndPlaySE("pari");
  makeBgOverWrite("bg08_imari1", false);
  makeBgOverWrite("bg08_imari2", true);
  fadeOut("bg08_imari2", kPlatterFadeSeconds, [this] {
    makeBgOverWrite("bg08_imari2", false);
    setMoveBtn("moveset", true);
    kit::showRayBlock(*this, false);
    startTalk("s4");
  });
}

// --- views ---

// Once "s1" is over the back stair goes both ways; the south room stands as
// the last stage left it.
void Stg_4_1::vir_MoveViewOnBlack() {
  kit::showPassages(*this, bPassageOpen ? std::vector<int>{3, 6} : std::vector<int>{});
  kit::southRoomAfterTheBundle(*this);
}

void Stg_4_1::vir_MoveViewAfter() {
  if (currentViewName() != "bg08" || bPlatterTalk) return;
  bPlatterTalk = true;
  setMoveBtn("moveset", false);
  makeBgOverWrite("bg08_imari1", true);
  startTalk("s3");
}

void Stg_4_1::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("4-2");
}

}  // namespace game
