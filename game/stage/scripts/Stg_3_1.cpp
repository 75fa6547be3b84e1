/*
 * Leads the player from two blocked stairs to the organ, mostly by letting the end of one talk
 * trigger the next step. The main stair must be looked at before the back stair gives its beam
 * talk. When "s8" ends the rubble shakes and fades, "s9" follows, and its end sets bRubbleCleared,
 * after which showPassage offers a button between bg06 and bg14. The organ ends the stage, but
 * only once the pattern in bg17 has been seen.
 */
#include "game/stage/scripts/Stg_3_1.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/items/ItemManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr float kDamage = 0.3f;
// The heap of rubble pulled down the back stair: it shakes while it fades.
constexpr float kRubbleSeconds = 1.5f;
constexpr float kRubbleShakeStrength = 10.0f;
constexpr int kRubbleShakeVibrato = 5;

// The sawn beam: brought down (q2), tonight (q5), to keep us downstairs (q9).
const kit::ThreeQuestionChain kChain{{{"q1", "q2", "q3"}, "q2", "s5-e"}, {{"q4", "q5", "q6"}, "q5", "s6-e"},
                                     {"q7", "q8", "q9"}, "q9", "s8", "s7"};

}  // namespace

StageScriptNeeds Stg_3_1::Needs() {
  return {
      .talkTags = {"s2", "s3", "s5-e", "s6-e", "s7", "s8", "s9", "s10", "s11-e", "s12", "s-bg17_close_door-e",
                   "s-bg06_gareki", "s-tap_bg09_gareki-e", "s-bg16_item10", "s-bg12_item06-e",
                   "s-tap_bg16_locker-e", "s99"},
      .hotspots = {"tap_bg09_gareki", "bg06_gareki", "tap_bg17_moyou", "tap_bg15_orugan", "bg17_close_door",
                   "tap_bg16_locker", "bg16_locker_open", "bg16_item10", "bg12_item06", "tap_bg04_tansu",
                   "bg04_tansu_open", "bg04_hikidashi_shake", "bg04_hikidashi_open_mae"},
      .answerCommands = {"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9"},
  };
}

void Stg_3_1::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

void Stg_3_1::setManualSEOpt() {
  for (const char* name : {"akanai", "katya", "katya2", "hikidasi2", "locker1", "locker2", "kaidan1"}) {
    kit::registerSE(name);
  }
}

void Stg_3_1::vir_Start() {
  movePossibleSiten = listBgGroup["northwestroom"];
  // This script does not lift the lock again.
  dicSitenLock["bg19(Clone)"] = true;
  kit::registerSE("hikidasi1");
}

// --- taps ---

bool Stg_3_1::vir_bgTap(const std::string& name) {
  // Once the organ has ended the stage, taps are swallowed with true, so not even a default
  // examine talk can start during the change of scene.
  if (bStageOver) return true;
  if (name == "tap_bg09_gareki") {
    if (bMainStairSeen) return false;  // its examine talk from now on
    // Also opens the way to "s3": tapBackStairRubble tests this flag.
    bMainStairSeen = true;
    kit::playSE("button");
    startTalk("s2");
  } else if (name == "bg06_gareki") {
    tapBackStairRubble();
  } else if (name == "bg17_close_door") {
    tapCloset();
  } else if (name == "tap_bg17_moyou") {
    if (bPatternSeen) return false;
    bPatternSeen = true;
    kit::playSE("button");
    startTalk("s12");
  } else if (name == "tap_bg15_orugan") {
    // Before the pattern is seen the organ is ordinary furniture, and false leaves it to its
    // default examine talk.
    if (!bPatternSeen) return false;
    openOrgan();
  } else if (name == "bg16_item10" || name == "bg12_item06") {
    // Looked at, not taken: the broom stays in the locker until the kitchen
    // needs it, and the mirror stays in the shrine where 2-3 put it back.
    kit::playSE("button");
    startTalk("s-" + name);
  } else {
    return kit::laterFurniture(*this, name);
  }
  return true;
}

void Stg_3_1::tapBackStairRubble() {
  kit::playSE("button");
  if (!bMainStairSeen) {
    // The friends want to know whether the other stair is clear first.
    startTalk("s-bg06_gareki");
    return;
  }
  // There is no once-only guard, so a further tap on the rubble starts "s3" again.
  bBeamLooked = true;
  startTalk("s3");
}

void Stg_3_1::tapCloset() {
  // The tag is chosen before the flag is set; the other way round "s11-e" would never be heard.
  // The first tap gives "s11-e", later ones the plain closed-door talk.
  const std::string tag = bClosetTried ? "s-bg17_close_door-e" : "s11-e";
  bClosetTried = true;
  kit::lockedDoor(*this, "bg17_close_door", "akanai", tag);
}

void Stg_3_1::openOrgan() {
  // Set first, so that vir_bgTap ignores whatever is tapped from here on.
  bStageOver = true;
  setMoveBtn("moveset", false);
  if (ItemManager* items = GC_ItemManager.get()) items->setBgZm("bg15_Zoom", false);
  if (TalkManager* t = talk()) t->nextScene("3-2");
}

// --- talks ---

void Stg_3_1::vir_chkCustumTag(const std::string& tag) {
  if (tag == "setDamage") {
    if (TalkManager* t = talk()) t->setGuageTikaTika(kDamage);
  }
}

bool Stg_3_1::vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) {
  const std::string* command = kit::answerCommand(answer, nextCommands);
  return command && scoreAnswer(*command);
}

bool Stg_3_1::scoreAnswer(const std::string& command) {
  const kit::ChainStep step = kit::scoreChain(*this, kChain, command, bQuestionOne, bQuestionTwo);
  // Only a record: the rubble moves when "s8" ends, not at the moment of the right answer.
  if (step == kit::ChainStep::Solved) bChainSolved = true;
  return step != kit::ChainStep::NotInChain;
}

bool Stg_3_1::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s8") {
    clearRubble();
    return false;
  }
  if (talkTag == "s9") {
    // Must come before showPassage, which offers the climb from bg06 only when this flag is set.
    // Waiting for the end of "s9" keeps the button away while the friends still talk.
    bRubbleCleared = true;
    showPassage();
    return false;
  }
  if (talkTag == "s10") {
    if (TalkManager* t = talk()) t->execMove("bg14", "button_inside3");
    return false;
  }
  return kit::gameOverAfter(*this, talkTag);
}

void Stg_3_1::clearRubble() {
  // Taps stay blocked until afterShake runs, so the rubble cannot be tapped while it is going.
  kit::showRayBlock(*this, true);
  setMoveBtn("moveset", false);
  TalkManager* t = talk();
  if (t) {
    t->bMoveBtnLock = true;
    t->soundCues().setSE("dokasu");
  }
  engine::GameObject* rubble = kit::viewChild(*this, "bg06_gareki");
  // The fade takes the same 1.5 seconds as the shake below, so both finish together.
  makeBgOverWrite("bg06_gareki", false, true, kRubbleSeconds);
  auto afterShake = [this] {
    kit::showRayBlock(*this, false);
    if (TalkManager* tm = talk()) {
      // startTalk does not set this name. Here it is set by hand so that the talk's end is
      // reported as "s9", the tag vir_EndTalkOption needs to open the passage.
      tm->stTalkTagName = "s9";
      tm->ctrAdvTalk("s9", -1);
    }
  };
  // Without the object there is nothing to shake, but the block must still be lifted and "s9"
  // started, or the stage would stop here.
  if (!rubble) {
    afterShake();
    return;
  }
  engine().tweens()
      .shakePosition(*rubble, kRubbleSeconds, kRubbleShakeStrength, engine::ShakeOptions{kRubbleShakeVibrato, 90, true})
      ->onComplete(afterShake);
}

// --- views ---

void Stg_3_1::showPassage() {
  engine::GameObject* button = nullptr;
  const std::string view = currentViewName();
  if (view == "bg06" && bRubbleCleared) {
    button = kit::moveBarChild(*this, "button_inside3");
    engine::Ref<engine::GameObject> buttonRef(button);
    // bClimbed picks the button's action: the first press tells "s10" and moves when it ends,
    // later presses move at once.
    if (button && !bClimbed) {
      // The first climb is told: the move follows the end of "s10".
      kit::setOnlyAction(button, [this, buttonRef] {
        if (bClimbed) return;
        // Set at the press, so a second one cannot start "s10" again.
        bClimbed = true;
        if (engine::GameObject* b = buttonRef.get()) b->setActive(false);
        startTalk("s10");
      });
    } else if (button) {
      kit::setOnlyAction(button, [this, buttonRef] {
        if (engine::GameObject* b = buttonRef.get()) b->setActive(false);
        if (TalkManager* t = talk()) t->execMove("bg14", "button_inside3");
      });
    }
  } else if (view == "bg14") {
    // The way back down has no condition.
    button = kit::moveBarChild(*this, "button_inside6");
    engine::Ref<engine::GameObject> buttonRef(button);
    if (button) {
      kit::setOnlyAction(button, [this, buttonRef] {
        if (engine::GameObject* b = buttonRef.get()) b->setActive(false);
        if (TalkManager* t = talk()) t->execMove("bg06", "button_inside6");
      });
    }
  }
  // Shown last, once its action has been replaced, so a press cannot run an older one. In other
  // views button is still null and nothing appears.
  if (button) button->setActive(true);
}

void Stg_3_1::vir_MoveViewOnBlack() {
  // Both are hidden before showPassage brings back at most one. Going from bg06 to bg14,
  // button_inside3 goes and button_inside6 appears.
  for (const char* name : {"button_inside3", "button_inside6"}) {
    if (engine::GameObject* button = kit::moveBarChild(*this, name)) button->setActive(false);
  }
  showPassage();
}

void Stg_3_1::StageClear() {
  // The same target as in openOrgan; keep the two in step.
  if (TalkManager* t = talk()) t->nextScene("3-2");
}

}  // namespace game
