#include "game/stage/scripts/Stg_4_3.h"

#include "engine/core/GameObject.h"
#include "game/items/ItemManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

// The heap goes as the talk takes it down; what lay under it comes out of
// the dark slowly, the shape first and then the bones.
constexpr float kJunkFadeSeconds = 1.0f;
constexpr float kRevealSeconds = 1.5f;
constexpr double kAfterRevealSeconds = 2.5;
// The shape on the concrete is gone once the hairpin lies by her hand.
constexpr float kShapeGoneSeconds = 1.5f;

}  // namespace

StageScriptNeeds Stg_4_3::Needs() {
  return {
      .talkTags = {"s1", "s2", "s3", "s4", "s-bg23_item12-e", "s-bg24_bone_2-e"},
      .hotspots = {"bg24_junk", "bg24_zuduze", "bg24_bone", "bg23_item12", "tap_bg23_door"},
      .items = {"item12"},
  };
}

void Stg_4_3::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

void Stg_4_3::setManualSEOpt() { kit::registerSE("gara"); }

void Stg_4_3::vir_Start() {
  if (TalkManager* t = talk()) t->bNoTalk = true;
  movePossibleSiten = listBgGroup["undergroundworkshop"];
  dicSitenLock["bg19(Clone)"] = true;
  // Nobody leaves the workshop before the end of the chapter: the map's
  // button stays grey, in the bar and in the menu.
  bMoveNoPossible = true;
  setMoveBtn("moveset", true);
  greyMoveButton();
}

void Stg_4_3::greyMoveButton() {
  setMoveBtn("moveset/moveBtn", false);
  setMoveBtn("moveset/moveBtnGray", true);
}

// --- taps ---

bool Stg_4_3::vir_bgTap(const std::string& name) {
  if (bStageOver) return true;
  if (name == "bg24_junk") {
    if (bJunkCleared) return true;
    bJunkCleared = true;
    kit::playSE("gara");
    startTalk("s1");
    return true;
  }
  if (name == "bg23_item12") {
    if (bJunkCleared) return false;  // taken: the default item pickup
    kit::playSE("button");
    startTalk("s-bg23_item12-e");
    return true;
  }
  if (name == "item12(Clone)") {
    // The hairpin's close-up: looked at closely, it goes back to her.
    if (bFound && !bHairpinLaid) layHairpin();
    return true;
  }
  if (name == "bg24_zuduze" || name == "bg24_bone") return tapHer(name);
  if (name == "tap_bg23_door") {
    kit::playSE("button");
    moveViewSiten("bg24");
    return true;
  }
  return false;
}

bool Stg_4_3::tapHer(const std::string& name) {
  if (bHairpinLaid) return false;
  if (kit::selected(*this, "icon_item12")) {
    layHairpin();
    return true;
  }
  if (name == "bg24_bone" && kit::everTaken(*this, "item12")) {
    kit::playSE("button");
    startTalk("s-bg24_bone_2-e");
    return true;
  }
  return false;  // the examine talk
}

void Stg_4_3::layHairpin() {
  bHairpinLaid = true;
  kit::playSE("button");
  // The talk window takes the item window's place; the close-up stays up
  // for the talk's first line, until "zmoff".
  TalkManager* t = talk();
  if (engine::GameObject* window = t ? t->goItemUI.get() : nullptr) window->setActive(false);
  // The hairpin stays with her: it leaves the header.
  if (ItemManager* items = GC_ItemManager.get()) items->updateItem("item12");
  startTalk("s4");
}

// --- talks ---

void Stg_4_3::vir_chkCustumTag(const std::string& tag) {
  if (tag == "junkioff") {
    makeBgOverWrite("bg24_junk", false, true, kJunkFadeSeconds);
  } else if (tag == "zuduzeoff") {
    if (currentViewName() == "bg24") makeBgOverWrite("bg24_zuduze", false, true, kShapeGoneSeconds);
  } else if (tag == "zmoff") {
    closeHairpinCloseUp();
  }
}

void Stg_4_3::closeHairpinCloseUp() {
  ItemManager* items = GC_ItemManager.get();
  if (!items || !items->goItemZm) return;
  // No sound, and the move bar stays away: the talk goes on.
  items->closeItemDetail(false, true, false);
}

bool Stg_4_3::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1") {
    revealHer();
    return false;
  }
  if (talkTag == "s2") {
    bFound = true;
    return false;
  }
  if (talkTag == "s4") {
    bStageOver = true;
    StageClear();
    return true;
  }
  return false;
}

void Stg_4_3::revealHer() {
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  setMoveBtn("moveset", false);
  makeBgOverWrite("bg24_zuduze", true, true, kRevealSeconds);
  Wait(kRevealSeconds, [this] {
    makeBgOverWrite("bg24_bone", true, true, kRevealSeconds);
    // After each fade its ray block goes; the friends look in silence,
    // and no tap may start another talk before theirs.
    Wait(kRevealSeconds, [this] {
      kit::showRayBlock(*this, true);
      Wait(kAfterRevealSeconds, [this] {
        kit::showRayBlock(*this, false);
        startTalk("s2");
      });
    });
  });
}

// --- views ---

void Stg_4_3::vir_MoveViewOnBlack() {
  // The workshop has no passage of its own: none is offered on its views.
  kit::showPassages(*this, {});
}

void Stg_4_3::vir_MoveViewAfter() {
  if (currentViewName() == "bg23" && bFound && !bBenchTalk) {
    bBenchTalk = true;
    startTalk("s3");
  }
}

void Stg_4_3::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("5-1");
}

}  // namespace game
