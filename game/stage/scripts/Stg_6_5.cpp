#include "game/stage/scripts/Stg_6_5.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/app/FadeMng.h"
#include "game/app/PPKey.h"
#include "game/app/PPManager.h"
#include "game/audio/AudioManager.h"
#include "game/effects/EffectManager.h"
#include "game/stage/SM_Game.h"
#include "game/stage/scripts/StageKit.h"
#include "game/stage/scripts/event55_1.h"
#include "game/talk/TalkManager.h"
#include "game/talk/TypeTextComponentUtility.h"
#include "game/util/uGUITools.h"

namespace game {

namespace {

constexpr const char* kToysTemplate = "Event/event57obj";
constexpr const char* kSayoStill = "event/still_event_55_1";
constexpr const char* kEndRoll = "endroll/endroll";
constexpr const char* kTrueEnding = "ending/trueEnd";
constexpr const char* kEyelids = "Effect/mabuta";
// Sayo's face in her still: turned to Nagi at last, smiling.
constexpr int kSayoFace = 3;
// Each blink at the end of "s1": to black and back, 0.5 s each way.
constexpr float kBlinkSeconds = 0.5f;

engine::GameObject* middleOf(StageBase& stage) { return kit::middlePanel(stage); }

}  // namespace

StageScriptNeeds Stg_6_5::Needs() {
  return {
      .talkTags = {"s2", "s3", "s4", "s5", "s6"},
      .hotspots = {"bg01_door_shake", "bg01_uneune"},
  };
}

void Stg_6_5::startTalk(const std::string& tag) {
  if (TalkManager* t = talk()) {
    t->stTalkTagName = tag;
    t->ctrAdvTalk(tag, -1);
  }
}

void Stg_6_5::setManualSEOpt() {
  for (const char* name : {"akanai", "doki", "escape2", "gigigi"}) kit::registerSE(name);
}

void Stg_6_5::vir_Start() {
  movePossibleSiten = listBgGroup["living"];
  // The house is burning: nothing is explored, and the map stays shut.
  bCustumMoveMenu = true;
  bMoveNoPossible = true;
}

// --- taps ---

bool Stg_6_5::vir_bgTap(const std::string& name) {
  // The door the house has kept shut all night (the soot over it is the
  // door too); trying it brings Kunio.
  const bool frontDoor = name == "bg01_door_shake" || name == "bg01_uneune";
  if (frontDoor && !bDoorTried && !bEnding) {
    bDoorTried = true;
    if (TalkManager* t = talk()) t->bMoveBtnLock = true;
    kit::lockedDoor(*this, "bg01_door_shake", "akanai", "s4");
  }
  // No time to look at anything else: the fire is on the stair.
  return true;
}

// Nothing is picked up in this stage; an item command of a row is the
// talk engine's to finish.
void Stg_6_5::vir_TapItemGet(const std::string&) {}

// --- talks ---

void Stg_6_5::vir_chkCustumTag(const std::string& tag) {
  if (tag == "fireEffect") {
    showFire();
  } else if (tag == "nofire") {
    putOutFire();
  } else if (tag == "event57") {
    showToys();
  } else if (tag == "deleteStill") {
    // The toys have done their work: Kunio is down.
    if (eventObj) bKunioDown = true;
    removeEventObject();
  } else if (tag == "akanai") {
    shakeFrontDoor();
  } else if (tag == "bg01_uneune") {
    makeBgOverWrite("bg01_uneune", true, true, 1.0f);
  } else if (tag == "mabuta") {
    // The eyelids open on the dawn; in chapter 6 they remove themselves.
    if (engine::GameObject* middle = middleOf(*this)) uGUITools::AddChildOriginal(engine(), middle, kEyelids);
  } else if (tag == "talkAuto") {
    talkAuto();
  }
}

void Stg_6_5::showFire() { goFireEffect = kit::showFire(*this, goFireEffect.get()); }

void Stg_6_5::putOutFire() {
  bFireOut = true;
  if (AudioManager* audio = AudioManager::instance()) {
    audio->_Stop("fire");
    audio->_StopBGM(0);
  }
  // The run out of the front door.
  if (TalkManager* t = talk()) t->sMoveAndTalkSound = "escape2";
}

void Stg_6_5::removeFireEffect() {
  kit::removeFire(goFireEffect.get());
  goFireEffect = nullptr;
}

void Stg_6_5::showToys() {
  kit::playSE("doki");
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
  removeEventObject();
  if (engine::GameObject* middle = middleOf(*this)) eventObj = uGUITools::AddChildOriginal(engine(), middle, kToysTemplate);
}

void Stg_6_5::removeEventObject() {
  if (engine::GameObject* still = eventObj.get()) still->destroy();
  eventObj = nullptr;
}

void Stg_6_5::shakeFrontDoor() {
  kit::playSE("akanai");
  kit::restartTween(kit::viewChild(*this, "bg01_door_shake"), "doorshake");
  // What follows the talk is the door: the move bar stays away.
  if (TalkManager* t = talk()) t->bMoveBtnLock = true;
}

bool Stg_6_5::vir_EndTalkOption(const std::string& talkTag) {
  if (talkTag == "s1") {
    goDownToHer();
    return false;
  }
  if (talkTag == "s2") {
    kit::showStill(*this, kSayoStill);
    if (engine::GameObject* still = eventObj.get()) {
      if (event55_1* sayo = still->getComponent<event55_1>()) sayo->showFace(kSayoFace);
    }
    return false;
  }
  // The two answers at the door run on into "s6" by their next tags, so
  // its end is told under the answer's tag.
  if (talkTag == "s6" || talkTag == "q1" || talkTag == "q2") showTrueEnding();
  return false;
}

void Stg_6_5::goDownToHer() {
  TalkManager* t = talk();
  if (t) t->bMoveBtnLock = true;
  setMoveBtn("moveset", false);
  kit::showRayBlock(*this, true);
  EffectManager* effects = GC_EffectManager.get();
  FadeMng* fade = effects ? effects->fmAll.get() : nullptr;
  auto cellar = [this] {
    if (TalkManager* talkManager = talk()) {
      if (engine::GameObject* still = talkManager->goSpecialStill.get()) still->destroy();
      talkManager->goSpecialStill = nullptr;
    }
    setObjBg("bg21");
  };
  auto workshop = [this] { setObjBg("bg24"); };
  auto arrive = [this] {
    kit::showRayBlock(*this, false);
    startTalk("s2");
  };
  if (!fade) {
    cellar();
    workshop();
    arrive();
    return;
  }
  effects->InitFade();
  engine::Ref<FadeMng> fadeRef(fade);
  fade->Fade_WrappingSwitchBtAction(kBlinkSeconds, kBlinkSeconds, cellar, [this, fadeRef, workshop, arrive] {
    // The second blink starts once the first has wholly finished.
    WaitEndOfFrame([fadeRef, workshop, arrive] {
      if (FadeMng* again = fadeRef.get()) {
        again->Fade_WrappingSwitchBtAction(kBlinkSeconds, kBlinkSeconds, workshop, arrive);
      } else {
        workshop();
        arrive();
      }
    });
  });
}

// --- the ending ---

void Stg_6_5::showHeaderPart(const std::string& path, bool shown) {
  SM_Game* scene = GC_GameManager.get();
  engine::GameObject* top = scene ? scene->GetPanel(InstPosPanel::Panel_GameUIlTop) : nullptr;
  if (engine::GameObject* part = top ? top->find(path) : nullptr) part->setActive(shown);
}

// The last lines play by themselves, slowly, while the view sinks and the
// music changes; then the screen goes white and the end roll comes up.
void Stg_6_5::talkAuto() {
  if (bTalkAuto) return;
  bTalkAuto = true;
  TalkManager* t = talk();
  if (t) {
    t->autoSkip().AutoMode(enumTextAutoMode::Auto);
    t->autoSkip().hideSkipButtons();
    t->setTapMarkHidden(true);
    if (engine::Label* label = t->text.get()) TypeTextComponentUtility::setChangeSpeedHub(*label, "low", 0);
  }
  showHeaderPart("Header/MenuBtn", false);
  kit::showRayBlock(*this, true);
  if (engine::GameObject* view = goBackground.get()) {
    engine().tweens().anchoredPosition(*view, {0.0f, kViewDrop}, kViewDropSeconds)->setEase(engine::Ease::Linear);
  }
  if (AudioManager* audio = AudioManager::instance()) audio->_StopBGM(kMusicOutSeconds);
  Wait(kEndMusicSeconds, [this] {
    if (AudioManager* audio = AudioManager::instance()) {
      audio->_SetData_BGM("bgm_end");
      audio->_PlayBGM("bgm_end", "no", 0, 1);
    }
    Wait(kWhiteAfterSeconds, [this] { showEndRoll(); });
  });
}

void Stg_6_5::showEndRoll() {
  auto behindTheWhite = [this] {
    showHeaderPart("Header", false);
    if (engine::GameObject* view = goBackground.get()) view->destroy();
    goBackground = nullptr;
    removeFireEffect();
    if (engine::GameObject* middle = middleOf(*this)) uGUITools::AddChildOriginal(engine(), middle, kEndRoll);
  };
  EffectManager* effects = GC_EffectManager.get();
  FadeMng* fade = effects ? effects->fmAll.get() : nullptr;
  if (!fade) {
    behindTheWhite();
    return;
  }
  effects->InitFade();
  effects->setFadeType("w", "");
  engine::Ref<EffectManager> effectsRef(effects);
  fade->Fade_WrappingSwitchBtAction(kWhiteSeconds, kWhiteSeconds, behindTheWhite, [effectsRef] {
    if (EffectManager* fx = effectsRef.get()) fx->InitFade();
  });
}

// The end of the last talk: the true ending is recorded the moment it is
// shown, so leaving it at once still counts.
void Stg_6_5::showTrueEnding() {
  if (bEnding) return;
  bEnding = true;
  TalkManager* t = talk();
  if (t) {
    t->bMoveBtnLock = true;
    if (engine::GameObject* window = t->goTalkUI.get()) window->setActive(false);
  }
  setMoveBtn("moveset", false);
  // An ending shows no gauge, hints or items over it.
  showHeaderPart("Header", false);
  if (engine::GameObject* middle = middleOf(*this)) eventObj = uGUITools::AddChildOriginal(engine(), middle, kTrueEnding);
  if (PPManager* prefs = PPManager::instance()) prefs->SetInt(PPKey::Clear_trueEnd, 1);
}

// --- views ---

void Stg_6_5::vir_MoveViewOnBlack() {
  // No passage leads anywhere tonight but where the talk goes.
  kit::showPassages(*this, {});
  // Once Kunio is down the front door stands open.
  if (bKunioDown && currentViewName() == "bg01") {
    makeBgOverWrite("bg01_door_shake", false);
    makeBgOverWrite("bg01_uneune", false);
    makeBgOverWrite("bg01_door_open", true);
  }
  // Out of the house the firelight stays behind.
  if (bFireOut) removeFireEffect();
}

}  // namespace game
