#include "game/stage/scripts/Stg_6_3.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr float kDamage = 0.3f;
// From the roof falling in to the afterwards: the burning house stays a
// moment, without the talk window.
constexpr double kAfterEscapeSeconds = 1.5;
// From the last line to the ending.
constexpr double kEndingSeconds = 2.0;
constexpr const char* kHouseBurning = "Event/event54_";
constexpr const char* kEnding = "ending/normalEnd1";

void hideBelow(engine::GameObject* parent, const char* name) {
  if (engine::GameObject* part = parent ? parent->findChild(name) : nullptr) part->setActive(false);
}

}  // namespace

StageScriptNeeds Stg_6_3::Needs() {
  return {.talkTags = {"s1", "s2"}};
}

void Stg_6_3::setManualSEOpt() {
  kit::registerSE("akanai");
  kit::registerSE("escape1");
}

void Stg_6_3::vir_Start() {
  movePossibleSiten = listBgGroup["living"];
  // Nobody explores on the way out: the move bar stays away.
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  setMoveBtn("moveset", false);
}

// Nothing takes a tap on the way out.
bool Stg_6_3::vir_bgTap(const std::string& /*name*/) { return true; }

void Stg_6_3::vir_chkCustumTag(const std::string& tag) {
  TalkManager* t = talk();
  if (tag == "fireEffect") {
    goFireEffect = kit::showFire(*this, goFireEffect.get());
  } else if (tag == "nofire") {
    runOut();
  } else if (tag == "deleteStill") {
    deleteStill();
  } else if (tag == "setDamage") {
    if (t) t->setGuageTikaTika(kDamage);
  } else if (tag == "fotteroff") {
    putAwayControls();
  }
  // "AutoOn" does nothing in this stage.
}

// Out through the broken glass: the fire is left behind (its sound stops),
// and the house is seen burning from the foot of the stair.
void Stg_6_3::runOut() {
  if (bOutside) return;
  bOutside = true;
  if (AudioManager* audio = AudioManager::instance()) audio->_Stop("fire");
  kit::playSE("escape1");
  TalkManager* t = talk();
  engine::GameObject* middle = kit::middlePanel(*this);
  if (t && middle) t->goSpecialStill = uGUITools::AddChildOriginal(engine(), middle, kHouseBurning);
}

void Stg_6_3::deleteStill() {
  if (TalkManager* t = talk()) {
    if (engine::GameObject* still = t->goSpecialStill.get()) still->destroy();
    t->goSpecialStill = nullptr;
  }
  if (engine::GameObject* still = eventObj.get()) still->destroy();
  eventObj = nullptr;
}

void Stg_6_3::putAwayControls() {
  SM_Game* scene = GC_GameManager.get();
  if (scene) {
    hideBelow(scene->GetPanel(InstPosPanel::Panel_GameUIlBottom), "Move");
    hideBelow(scene->GetPanel(InstPosPanel::Panel_GameUIlTop), "Header");
    hideBelow(scene->GetPanel(InstPosPanel::Panel_GameUIlTop), "HeaderMask");
  }
  if (TalkManager* t = talk()) hideBelow(t->goTalkUI.get(), "skip");
  kit::removeFire(goFireEffect.get());
  goFireEffect = nullptr;
}

bool Stg_6_3::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1" && !bAfterward) {
    goOnToAfterward();
    return false;
  }
  if (talkTag == "s2" && !bEnded) {
    bEnded = true;
    kit::showRayBlock(*this, false);
    if (TalkManager* t = talk()) {
      t->bMoveBtnLock = true;
      if (engine::GameObject* window = t->goTalkUI.get()) window->setActive(false);
    }
    // Whatever the talk's end gave back is put away again.
    putAwayControls();
    Wait(kEndingSeconds, [this] { showEnding(); });
    // The talk engine's clean-up would give the move bar back.
    return true;
  }
  return false;
}

void Stg_6_3::goOnToAfterward() {
  bAfterward = true;
  kit::showRayBlock(*this, true);
  Wait(kAfterEscapeSeconds, [this] {
    kit::showRayBlock(*this, false);
    if (TalkManager* t = talk()) {
      t->stTalkTagName = "s2";
      t->ctrAdvTalk("s2", -1);
    }
  });
}

void Stg_6_3::showEnding() {
  if (engine::GameObject* middle = kit::middlePanel(*this)) eventObj = uGUITools::AddChildOriginal(engine(), middle, kEnding);
}

void Stg_6_3::vir_MoveViewOnBlack() {
  // The way out is the front door's glass, not a passage.
  kit::showPassages(*this, {});
}

}  // namespace game
