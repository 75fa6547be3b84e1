#include "game/stage/scripts/Stg_6_4.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/util/uGUITools.h"
#include "game/audio/AudioManager.h"
#include "game/stage/scripts/StageKit.h"
#include "game/talk/TalkManager.h"

namespace game {

namespace {

constexpr const char* kStill46 = "event/still_event_46";
constexpr const char* kStill56 = "event/still_event_56";
constexpr const char* kEyelids = "Effect/mabuta_ed";
constexpr const char* kEnding = "ending/normalEnd2";
constexpr const char* kOtherSide = "bg99";
// Nagi's faces on her still: eyes open, half shut, all but shut.
constexpr std::array<const char*, 3> kFaces{"face_a", "face_b_2", "face_b_3"};

}  // namespace

StageScriptNeeds Stg_6_4::Needs() {
  return {
      .talkTags = {"s1", "s2"},
  };
}

void Stg_6_4::startTalk(const std::string& tag) {
  TalkManager* t = talk();
  if (!t) return;
  // Started from the end of another talk: the new talk's end must be
  // reported under its own name.
  t->stTalkTagName = tag;
  t->ctrAdvTalk(tag, -1);
}

engine::GameObject* Stg_6_4::addToMiddle(const std::string& path) {
  engine::GameObject* middle = kit::middlePanel(*this);
  return middle ? uGUITools::AddChildOriginal(engine(), middle, path) : nullptr;
}

void Stg_6_4::setManualSEOpt() {
  // The heartbeat runs under her count until the ceiling gives.
  if (AudioManager* audio = AudioManager::instance()) audio->_SetData_SE("kodou", 1, true, false);
}

void Stg_6_4::vir_Start() {
  // Nothing is explored: the move bar stays away from the first line to
  // the ending.
  bCustumMoveMenu = true;
  bMoveNoPossible = true;
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  setMoveBtn("moveset", false);
}

// Taps only reach the stage between talks, and there are none here: every
// tap is taken and does nothing.
bool Stg_6_4::vir_bgTap(const std::string&) { return true; }

// --- talks ---

void Stg_6_4::vir_chkCustumTag(const std::string& tag) {
  TalkManager* t = talk();
  if (tag == "fireEffect") {
    goFireEffect = kit::showFire(*this, goFireEffect.get());
  } else if (tag == "nofire") {
    // The roar and the firelight go together: what follows is the grey
    // place, where nothing burns.
    kit::removeFire(goFireEffect.get());
    goFireEffect = nullptr;
  } else if (tag == "still46") {
    if (t && !t->goSpecialStill) t->goSpecialStill = addToMiddle(kStill46);
  } else if (tag == "scaleUp") {
    if (AudioManager* audio = AudioManager::instance()) audio->_Play("kodou");
    kit::restartTween(stillChild("event46"), "scaleUp");
    showFace("face_b_2");
  } else if (tag == "event46_face_b_3") {
    showFace("face_b_3");
  } else if (tag == "syuutyuusen") {
    if (engine::GameObject* lines = stillChild("syuutyuusen")) lines->setActive(true);
  } else if (tag == "deleteStill") {
    removeStill();
  } else if (tag == "mabuta_ed") {
    bMabutaEd = true;
  } else if (tag == "still_event_56") {
    // The crash plays over the grey place it leaves behind.
    if (currentViewName() != kOtherSide) setObjBg(kOtherSide);
    eventObj = addToMiddle(kStill56);
  }
}

engine::GameObject* Stg_6_4::stillChild(const std::string& name) {
  TalkManager* t = talk();
  return t ? kit::findBelow(t->goSpecialStill.get(), name) : nullptr;
}

void Stg_6_4::showFace(const std::string& face) {
  for (const char* name : kFaces) {
    if (engine::GameObject* picture = stillChild(name)) picture->setActive(face == name);
  }
}

void Stg_6_4::removeStill() {
  if (AudioManager* audio = AudioManager::instance()) audio->_Stop("kodou");
  TalkManager* t = talk();
  if (engine::GameObject* still = t ? t->goSpecialStill.get() : nullptr) still->destroy();
  if (t) t->goSpecialStill = nullptr;
}

bool Stg_6_4::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1") {
    startTalk("s2");
    return true;
  }
  if (talkTag == "s2") {
    // The talk ends as any talk does (its window and portraits put away,
    // the move bar kept off); the ending is all that is left.
    showEnding();
    return false;
  }
  return false;
}

void Stg_6_4::showEnding() {
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  setMoveBtn("moveset", false);
  if (TalkManager* t = talk()) {
    if (engine::GameObject* window = t->goTalkUI.get()) window->setActive(false);
  }
  // A quick reader can get here before the eyelids have opened.
  if (engine::GameObject* lids = goMabutaEd.get()) lids->destroy();
  // Header, menu, move bar and talk window: nothing is left but the ending.
  kit::hideUpperAndLowerLayers(*this);
  if (engine::GameObject* middle = kit::middlePanel(*this)) {
    if (engine::GameObject* menu = middle->find("Menu")) menu->setActive(false);
  }
  eventObj = addToMiddle(kEnding);
}

// --- views ---

void Stg_6_4::vir_MoveViewOnBlack() { kit::showPassages(*this, {}); }

void Stg_6_4::vir_MoveAutoTalkOpt(const std::string&) {
  // Behind the black of the step that follows "mabuta_ed", her eyes are
  // shut on the new view; the eyelids open on it once the screen clears.
  if (!bMabutaEd || goMabutaEd) return;
  goMabutaEd = addToMiddle(kEyelids);
}

// Nothing is reached, taken, zoomed or asked in this stage: these hooks
// keep the defaults.
void Stg_6_4::vir_MoveViewAfter() {}
void Stg_6_4::vir_getItemAddTalkHub(const std::string&) {}
void Stg_6_4::vir_setBgZmOpt(engine::GameObject*) {}
bool Stg_6_4::vir_selectQuestionAnsOpt(const std::string&, const std::vector<std::string>*) { return false; }
void Stg_6_4::vir_TapItemGet(const std::string&) {}

}  // namespace game
