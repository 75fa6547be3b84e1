#include "game/stage/scripts/Stg_6_2.h"

#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

// Sayo's doll sitting up on the sofa; the still's component plays "doll"
// and, once the doll is up, starts "s3".
constexpr const char* kDollStill = "event/event45";

}  // namespace

StageScriptNeeds Stg_6_2::Needs() {
  return {
      .talkTags = {"s1", "s2", "s3", "s99"},
      .answerCommands = {"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9"},
  };
}

void Stg_6_2::startTalkAsCurrent(const std::string& tag) {
  if (TalkManager* t = talk()) {
    t->stTalkTagName = tag;
    t->ctrAdvTalk(tag, -1);
  }
}

void Stg_6_2::setManualSEOpt() { kit::registerSE("doll"); }

void Stg_6_2::vir_Start() {
  movePossibleSiten = listBgGroup["living"];
  // Kunio stands between them and the door: nobody explores any more, and
  // the move bar stays away between the talks.
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  setMoveBtn("moveset", false);
}

// Nothing in the room takes a tap while Kunio stands there.
bool Stg_6_2::vir_bgTap(const std::string& /*name*/) { return true; }

bool Stg_6_2::vir_selectQuestionAnsOpt(const std::string& answer, const std::vector<std::string>* nextCommands) {
  const std::string* command = kit::answerCommand(answer, nextCommands);
  return command && scoreAnswer(*command);
}

bool Stg_6_2::scoreAnswer(const std::string& command) {
  if (command == "q2") {
    bKunioNamed = true;
    startTalkAsCurrent("s2");
    return true;
  }
  if (command == "q1" || command == "q3" || command == "q4" || command == "q5" || command == "q6") {
    // Any other name lets him walk away: the game is lost, and a continue
    // asks the question again.
    startTalkAsCurrent("s99");
    return true;
  }
  if (command == "q7") {
    chooseEnding("6-3");
    return true;
  }
  if (command == "q8") {
    chooseEnding("6-4");
    return true;
  }
  if (command == "q9") {
    chooseEnding("6-5");
    return true;
  }
  return false;
}

void Stg_6_2::chooseEnding(const std::string& stage) {
  if (bChoiceMade) return;
  bChoiceMade = true;
  if (TalkManager* t = talk()) t->nextScene(stage);
}

// The fire goes on upstairs while they talk: its firelight, smoke and
// sound stay over the living room until the stage ends.
void Stg_6_2::vir_chkCustumTag(const std::string& tag) {
  if (tag == "fireEffect") goFireEffect = kit::showFire(*this, goFireEffect.get());
}

bool Stg_6_2::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s2") {
    if (bDollSat) return false;
    bDollSat = true;
    // The still's own start plays "doll" (the art album shows the same
    // still without a stage), so the stage only puts it up.
    kit::showStill(*this, kDollStill);
    return false;
  }
  return kit::gameOverAfter(*this, talkTag);
}

void Stg_6_2::vir_MoveViewOnBlack() {
  // No passage leads out of the living room while Kunio stands there.
  kit::showPassages(*this, {});
}

void Stg_6_2::StageClear() {
  if (TalkManager* t = talk()) t->nextScene("6-3");
}

}  // namespace game
