#include "game/stage/scripts/Stg_5_2.h"

#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr float kDamage = 0.3f;
// The crank turns in the gear for a while before the ladder comes down.
constexpr double kCrankSeconds = 2.0;
constexpr float kLadderFadeSeconds = 1.0f;
// Every failed round starts the chain again from its first question.
constexpr const char* kRetryTalk = "s2-e";
// Its failure's talk "s5" ends in the cost ("deffect") and the first
// question again.
const kit::ThreeQuestionChain kChain{
    .first = {{"q0", "q1", "q2", "q3"}, "q0", "s3-e"},
    .second = {{"q5", "q6", "q7"}, "q6", "s4-e"},
    .lastCommands = {"q8", "q9", "q10"},
    .lastRight = "q9",
    .solvedTalk = "s6",
    .retryTalk = "s5",
    .retryCosts = false,
};

}  // namespace

StageScriptNeeds Stg_5_2::Needs() {
  return {
      .talkTags = {"s2-e", "s3-e", "s4-e", "s5", "s6", "s7", "s8", "s-item15", "s-tap_bg20_hasigo",
                   "s-tap_bg20_hasigo_2", "s-bg01_door_shake-e", "s-bg12_item06-e", "s-bg18_item08-e",
                   "s-bg18_item09_2-e", "s99"},
      .hotspots = {"tap_bg20_hasigo", "bg20_ladder", "bg20_crank", "bg22_item15", "bg01_door_shake", "bg12_item06",
                   "bg18_item08", "bg18_item09_2", "tap_bg18_madohikari", "tap_bg23_door", "tap_bg16_locker",
                   "bg16_locker_open", "tap_bg08_hikidasi", "bg08_hikidashi_open", "tap_bg04_tansu",
                   "bg04_tansu_open", "bg04_hikidashi_shake", "bg04_hikidashi_open_mae"},
      .items = {"item15"},
      .answerCommands = {"q0", "q1", "q2", "q3", "q5", "q6", "q7", "q8", "q9", "q10"},
  };
}

void Stg_5_2::setManualSEOpt() { kit::registerSE("gimikku"); }

// The stage opens in Sayo's room, whose room the first view sets; nothing
// is grey and nothing is held.
void Stg_5_2::vir_Start() {}

std::vector<int> Stg_5_2::openPassages() const {
  // The back stair (from 3-1) and the cellar's steps (from 4-2) stay open;
  // the attic once its ladder is down.
  if (bAtticOpen) return {3, 6, 5, 2, 4};
  return {3, 6, 5, 2};
}

// --- taps ---

bool Stg_5_2::vir_bgTap(const std::string& name) {
  if (bStageOver) return true;
  if (name == "tap_bg20_hasigo") {
    tapWindingGear();
    return true;
  }
  if (name == "bg01_door_shake") {
    // The front door has stayed locked since 1-1.
    kit::lockedDoor(*this, name, "akanai", "s-bg01_door_shake-e");
  } else if (name == "bg12_item06") {
    // Looked at, not taken: the mirror stays in the shrine where 2-3 put it.
    kit::playSE("button");
    if (TalkManager* t = talk()) t->ctrAdvTalk("s-bg12_item06-e", -1);
  } else if (name == "bg18_item08" || name == "bg18_item09_2" || name == "tap_bg18_madohikari") {
    // The mop and the wire hook, used up in 3-3, lie where they fell.
    kit::playSE("button");
    if (TalkManager* t = talk()) t->ctrAdvTalk(name == "bg18_item08" ? "s-bg18_item08-e" : "s-bg18_item09_2-e", -1);
  } else if (name == "tap_bg23_door") {
    kit::playSE("button");
    moveViewSiten("bg24");
  } else if (!kit::emptiedFurniture(*this, name)) {
    // "bg22_item15" takes the crank handle by the default route.
    return kit::laterFurniture(*this, name);
  }
  return true;
}

void Stg_5_2::tapWindingGear() {
  if (bLadderDown) return;
  if (kit::selected(*this, "icon_item15")) {
    lowerLadder();
    return;
  }
  kit::playSE("button");
  std::string tag = bGearLooked ? "s-tap_bg20_hasigo_2" : "s-tap_bg20_hasigo";
  if (bChainSolved && !bGearLooked) {
    // The first look after the feet overhead: the socket wants a crank.
    bGearLooked = true;
    tag = "s7";
  }
  if (TalkManager* t = talk()) t->ctrAdvTalk(tag, -1);
}

void Stg_5_2::lowerLadder() {
  bLadderDown = true;
  kit::useItem(*this, "item15", kCrankSeconds, "s8");
}

void Stg_5_2::vir_getItemAddTalkHub(const std::string& itemId) {
  if (itemId == "item15") kit::firstLookTalk(*this, itemId);
}

// No close-up view opens in this stage.
void Stg_5_2::vir_setBgZmOpt(engine::GameObject* /*zoom*/) {}

// --- talks ---

void Stg_5_2::vir_chkCustumTag(const std::string& tag) {
  TalkManager* t = talk();
  if (tag == "hasigo") {
    // The ladder unfolds out of the hatch; the crank stays in the gear.
    makeBgOverWrite("tap_bg20_hasigo", false);
    makeBgOverWrite("bg20_crank", true);
    makeBgOverWrite("bg20_ladder", true, true, kLadderFadeSeconds);
  } else if (tag == "setDamage") {
    if (t) t->setGuageTikaTika(kDamage);
  } else if (tag == "deffect") {
    if (!t) return;
    // A continue after this round's game over asks from the first question.
    t->strRetrunTag = kRetryTalk;
    t->setGuageWrong(kRetryTalk);
  }
}

bool Stg_5_2::vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) {
  const std::string* command = kit::answerCommand(answer, nextCommands);
  return command && scoreAnswer(*command);
}

bool Stg_5_2::scoreAnswer(const std::string& command) {
  const kit::ChainStep step = kit::scoreChain(*this, kChain, command, bQuestionOne, bQuestionTwo);
  if (step == kit::ChainStep::Solved) bChainSolved = true;
  return step != kit::ChainStep::NotInChain;
}

bool Stg_5_2::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s8") {
    bAtticOpen = true;
    kit::showPassages(*this, openPassages());
    return false;
  }
  return kit::gameOverAfter(*this, talkTag);
}

// --- views ---

void Stg_5_2::vir_MoveViewOnBlack() { kit::showPassages(*this, openPassages()); }

void Stg_5_2::vir_MoveViewAfter() {
  if (bStageOver || currentViewName() != "bg25") return;
  bStageOver = true;
  setMoveBtn("moveset", false);
  if (TalkManager* t = talk()) t->nextScene("5-3");
}

void Stg_5_2::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("5-3");
}

}  // namespace game
