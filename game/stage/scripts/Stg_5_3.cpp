#include "game/stage/scripts/Stg_5_3.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/items/ItemManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr float kDamage = 0.3f;
constexpr const char* kMirrorStill = "event/event41";
constexpr const char* kCrack = "event/event41b";
// The crack is laid over the lower half of the mirror's still, where the
// girl stands in the glass.
constexpr engine::Vec2 kCrackAt{0.0f, -250.66f};
// The crack stays on the screen alone for a moment before the friends speak.
constexpr double kCrackSeconds = 2.0;
// The lantern set down: its light comes up over the floor before the talk.
constexpr double kLanternSeconds = 2.0;
constexpr double kLanternFadeSeconds = 1.0;
constexpr double kBoardSeconds = 0.6;
// No passage is open in this stage: what the friends came up for is in the
// attic, and the way down waits for chapter 6.
const std::vector<int> kPassages{};

}  // namespace

StageScriptNeeds Stg_5_3::Needs() {
  return {
      .talkTags = {"s2", "s3-e", "s4-e", "s5-e", "s6", "s7", "s8", "s9", "s10", "s11", "s12", "s-item16",
                   "s-bg25_item16-e", "s99"},
      .hotspots = {"tap_bg25_kagami", "tap_bg25_yuka", "tap_bg26_yuka", "bg26_item17", "bg25_beef",
                   "bg25_mirror_clash", "bg25_item16"},
      .items = {"item16", "item17"},
      .answerCommands = {"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9"},
  };
}

void Stg_5_3::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

// A talk started by the stage itself after another: its end must be told
// under its own tag.
void Stg_5_3::startTalkAsCurrent(const std::string& tag) {
  if (TalkManager* t = talk()) {
    t->stTalkTagName = tag;
    t->ctrAdvTalk(tag, -1);
  }
}

void Stg_5_3::setManualSEOpt() {
  for (const char* name : {"doki1", "gimikku", "lantern", "mekuru", "mirror"}) kit::registerSE(name);
}

void Stg_5_3::vir_Start() {
  // The stage sets the move bar up itself: the crack's moment must keep it
  // away, and the move menu stays grey until the lantern shows the way on.
  bCustumMoveMenu = true;
  movePossibleSiten = listBgGroup["attic"];
  // From the back of the attic the gable window is out of reach until the
  // diary has been found.
  dicSitenLock["bg26(Clone)"] = true;
  setMoveMenuOpen(false);
}

void Stg_5_3::setMoveMenuOpen(bool open) {
  bMoveNoPossible = !open;
  setMoveBtn("moveset/moveBtn", open);
  setMoveBtn("moveset/moveBtnGray", !open);
}

void Stg_5_3::giveBackMoveBar() { chkSitenMoveBtn(); }

// --- taps ---

bool Stg_5_3::vir_bgTap(const std::string& name) {
  if (bChainSolved) return true;
  if (name == "tap_bg25_kagami") {
    if (bMirrorLooked) return false;  // the cracked glass's examine talk
    tapMirror();
  } else if (name == "tap_bg25_yuka") {
    if (!bLanternSet && !kit::selected(*this, "icon_item16")) return false;  // the dust's examine talk
    tapFloor();
  } else if (name == "tap_bg26_yuka") {
    if (bBoardLifted) return false;  // the board laid back, examined
    tapBoard();
  } else if (name == "item17(Clone)") {
    readDiary();
  } else {
    return false;
  }
  return true;
}

void Stg_5_3::tapMirror() {
  bMirrorLooked = true;
  kit::playSE("button");
  startTalk("s2");
}

void Stg_5_3::tapFloor() {
  if (bLanternSet) {
    // The lantern's light on the floor takes no taps: the floor answers.
    kit::playSE("button");
    startTalk("s-bg25_item16-e");
    return;
  }
  bLanternSet = true;
  kit::useItem(*this, "item16", kLanternSeconds, "s8");
  kit::playSE("lantern");
  makeBgOverWrite("bg25_item16", true);
  // The low light spreads over the dust.
  engine::GameObject* lantern = kit::viewChild(*this, "bg25_item16");
  engine::Image* picture = lantern ? lantern->getComponent<engine::Image>() : nullptr;
  if (!picture) return;
  engine::Color colour = picture->color();
  colour.a = 0.0f;
  picture->setColor(colour);
  engine().tweens().alpha(*lantern, 1.0f, kLanternFadeSeconds)->setEase(engine::Ease::InSine);
}

void Stg_5_3::tapBoard() {
  bBoardLifted = true;
  kit::playSE("katya");
  kit::showRayBlock(*this, true);
  makeBgOverWrite("tap_bg26_yuka", false);
  makeBgOverWrite("bg26_item17", true);
  Wait(kBoardSeconds, [this] {
    kit::showRayBlock(*this, false);
    startTalk("s11");
  });
}

// A tap on the diary's close-up turns its pages: the first time the
// close-up closes, Nagi reads it aloud and the questions follow.
void Stg_5_3::readDiary() {
  kit::playSE("mekuru");
  // Once read, the questions follow on from the reading to the chapter's
  // end: the pages only turn.
  if (bDiaryRead) return;
  bDiaryRead = true;
  if (ItemManager* items = GC_ItemManager.get()) items->closeItemDetail(false, true, false);
  startTalk("s12");
}

// --- talks ---

void Stg_5_3::vir_chkCustumTag(const std::string& tag) {
  TalkManager* t = talk();
  if (tag == "event41") {
    showMirrorStill();
  } else if (tag == "event41b") {
    showCrack();
  } else if (tag == "onbeef") {
    makeBgOverWrite("bg25_beef", true);
  } else if (tag == "deleteStill") {
    removeStills();
  } else if (tag == "setDamage") {
    if (t) t->setGuageTikaTika(kDamage);
  } else if (tag == "deffect") {
    // The retry talk's last row takes the damage the chain armed, and asks
    // again from the first question. After a wrong last answer the stage
    // has taken it already: the end of the talk asks again without a
    // second penalty.
    if (t && !bPenaltyTaken) {
      t->bMoveBtnLock = true;
      t->setGuageWrong("s3-e");
    }
  }
}

// Sayo in the glass behind the friends; in the view under the still the
// mirror is cracked from now on.
void Stg_5_3::showMirrorStill() {
  if (!eventObj) kit::showStill(*this, kMirrorStill);
  makeBgOverWrite("bg25_mirror_clash", true);
}

void Stg_5_3::showCrack() {
  if (goCrack) return;
  SM_Game* scene = GC_GameManager.get();
  engine::GameObject* middle = scene ? scene->GetPanel(InstPosPanel::Panel_GameUIlMiddle) : nullptr;
  if (!middle) return;
  goCrack = uGUITools::AddChildOriginal(engine(), middle, kCrack);
  if (engine::GameObject* crack = goCrack.get()) {
    crack->setAnchoredPosition(kCrackAt);
    crack->setAsLastSibling();
  }
}

void Stg_5_3::removeStills() {
  for (engine::Ref<engine::GameObject>* still : {&eventObj, &goCrack}) {
    if (engine::GameObject* object = still->get()) object->destroy();
    *still = nullptr;
  }
}

// The end of "s2": a heartbeat, and with the talk window gone the glass
// cracks over the girl; a moment later the friends find their voices.
void Stg_5_3::crackAfterMirror() {
  kit::playSE("doki1");
  kit::showRayBlock(*this, true);
  TalkManager* t = talk();
  if (t) {
    t->bMoveBtnLock = true;
    if (engine::GameObject* window = t->goTalkUI.get()) window->setActive(false);
  }
  showCrack();
  Wait(kCrackSeconds, [this] {
    kit::showRayBlock(*this, false);
    startTalkAsCurrent("s10");
  });
}

bool Stg_5_3::vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) {
  const std::string* command = kit::answerCommand(answer, nextCommands);
  return command && scoreAnswer(*command);
}

bool Stg_5_3::scoreAnswer(const std::string& command) {
  if (command == "q1" || command == "q2" || command == "q3") {
    bQuestionOne = command == "q2";
    startTalk("s4-e");
    return true;
  }
  if (command == "q4" || command == "q5" || command == "q6") {
    bQuestionTwo = command == "q5";
    startTalk("s5-e");
    return true;
  }
  if (command != "q7" && command != "q8" && command != "q9") return false;
  if (command == "q7" && bQuestionOne && bQuestionTwo) {
    bChainSolved = true;
    if (TalkManager* t = talk()) t->setGuageTrue();
    startTalkAsCurrent("s7");
    return true;
  }
  // The right last answer after a wrong earlier one goes back by the retry
  // talk alone (its last row takes the damage); a wrong last answer costs
  // at once.
  failChain(command != "q7");
  return true;
}

// Only now does the player learn that some link of the chain was wrong.
void Stg_5_3::failChain(bool costsGauge) {
  bQuestionOne = false;
  bQuestionTwo = false;
  TalkManager* t = talk();
  if (!t) return;
  // A continue after the game over resumes from the chain's first question.
  t->strRetrunTag = "s3-e";
  bPenaltyTaken = costsGauge;
  if (costsGauge) {
    t->setGuageWrong("s6");
  } else {
    startTalkAsCurrent("s6");
  }
}

bool Stg_5_3::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s2") {
    crackAfterMirror();
    return false;
  }
  if (talkTag == "s7") {
    StageClear();
    return true;
  }
  if (talkTag == "s6" && bPenaltyTaken) {
    bPenaltyTaken = false;
    startTalkAsCurrent("s3-e");
    return true;
  }
  if (kit::gameOverAfter(*this, talkTag)) return true;
  if (talkTag == "s8") setMoveMenuOpen(true);
  if (talkTag == "s11") {
    // The diary found: the gable window at the back is in reach.
    dicSitenLock.erase("bg26(Clone)");
  }
  giveBackMoveBar();
  return false;
}

void Stg_5_3::vir_TapItemGet(const std::string& itemId) {
  // The lantern comes from the end of "s10": closing its window, Nagi looks
  // at it ("s-item16").
  if (itemId != "item16" || bLanternLooked) return;
  bLanternLooked = true;
  kit::talkOnItemClose(*this, itemId);
}

void Stg_5_3::vir_getItemAddTalkHub(const std::string& itemId) {
  if (itemId != "item17") return;
  // The diary taken out of the gap: the board is laid back in its place.
  makeBgOverWrite("tap_bg26_yuka", true);
}

// No close-up of this stage needs adjusting when it opens: the diary's
// takes its tap through its own button (the hotspot "item17(Clone)").
void Stg_5_3::vir_setBgZmOpt(engine::GameObject* /*zoom*/) {}

// --- views ---

void Stg_5_3::vir_MoveViewOnBlack() { kit::showPassages(*this, kPassages); }

void Stg_5_3::vir_MoveViewAfter() {
  if (currentViewName() == "bg26" && !bBackReached) {
    bBackReached = true;
    startTalk("s9");
  }
}

void Stg_5_3::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("6-1");
}

}  // namespace game
